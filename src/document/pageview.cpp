#include "document/pageview.h"

namespace
{

PageViews::Factory &factory()
{
    static PageViews::Factory f;
    return f;
}

} // namespace

namespace PageViews
{

void setFactory(Factory f)
{
    factory() = std::move(f);
}

PageView *create(QWidget *parent)
{
    return factory() ? factory()(parent) : nullptr;
}

} // namespace PageViews
