#include "dialogs/metatagsdialog.h"

#include "core/services.h"
#include "dialogs/dialogkit.h"
#include "document/activedocument.h"
#include "document/html5markup.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

QString metatagsFragment(const MetatagsFields &fields, PageKind kind)
{
    if (kind == PageKind::Html5) {
        FragmentBuffer buffer;
        for (const auto &[name, content] : {std::pair{"description", fields.description},
                                            std::pair{"keywords", fields.keywords},
                                            std::pair{"author", fields.author}})
            buffer.addLine(QStringLiteral("<meta name=\"") + QLatin1String(name) + QStringLiteral("\" content=\"") +
                           Html5Markup::attributeValue(content) + QStringLiteral("\">"));
        return buffer.text();
    }
    FragmentBuffer buffer;
    buffer.addLine(QLatin1String("<META NAME=\"Description\" CONTENT=\"") +
                   DialogKit::attributeText(fields.description) + QLatin1String("\">"));
    buffer.addLine(QLatin1String("<META NAME=\"Keywords\" CONTENT=\"") +
                   DialogKit::attributeText(fields.keywords) + QLatin1String("\">"));
    buffer.addLine(QLatin1String("<META NAME=\"Author\" CONTENT=\"") +
                   DialogKit::attributeText(fields.author) + QLatin1String("\">"));
    return buffer.text();
}

MetatagsDialog::MetatagsDialog(QWidget *parent)
    : ElementDialog(tr("Metatags"), QStringLiteral("metas.htm"), parent)
{
    auto *explanation = new QLabel(
        tr("Metags allow you to enter information that can be read by search engines to index your pages."),
        this);
    explanation->setWordWrap(true);
    paintAsLabel(explanation);

    auto edit = [this](const char *name) {
        auto *e = new QLineEdit(this);
        e->setObjectName(QLatin1String(name));
        e->setMinimumWidth(e->fontMetrics().averageCharWidth() * 48);
        return e;
    };
    m_description = edit("Edit1");
    m_keywords = edit("Edit2");
    m_author = edit("Edit3");

    form()->addRow(explanation);
    form()->addRow(label(tr("Web page &description"), m_description), m_description);
    form()->addRow(label(tr("Web page &keywords"), m_keywords), m_keywords);
    form()->addRow(label(tr("&Author name"), m_author), m_author);
}

MetatagsFields MetatagsDialog::fields() const
{
    return {m_description->text(), m_keywords->text(), m_author->text()};
}

void runMetatagsDialog(ActiveDocument &document)
{
    MetatagsDialog dialog(document.dialogParent());
    if (Services::prompts().execDialog(&dialog) == QDialog::Accepted)
        document.replaceSelection(metatagsFragment(dialog.fields(), document.pageKind()));
}
