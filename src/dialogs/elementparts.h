#pragma once

#include "dialogs/elementdialog.h"
#include "document/activedocument.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>

#include <initializer_list>
#include <utility>

// Small pieces the form, table and list dialogs build their windows from.
namespace ElementParts
{

template <class Widget> Widget *named(Widget *widget, const char *objectName)
{
    widget->setObjectName(QLatin1String(objectName));
    return widget;
}

// The explanation a dialog shows above its fields.
inline QLabel *explanation(const QString &text, int width = 320)
{
    auto *label = new QLabel(text);
    label->setWordWrap(true);
    label->setMinimumWidth(width);
    ElementDialog::paintAsLabel(label);
    return label;
}

// A titled group of radio buttons, the first one checked; the buttons come back in order.
inline QGroupBox *radioGroup(const QString &title,
                             std::initializer_list<std::pair<const char *, QString>> buttons,
                             QList<QRadioButton *> *out, Qt::Orientation orientation = Qt::Vertical)
{
    auto *box = new QGroupBox(title);
    auto *layout =
        new QBoxLayout(orientation == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, box);
    auto *group = new QButtonGroup(box);
    for (const auto &b : buttons) {
        auto *radio = named(new QRadioButton(b.second), b.first);
        group->addButton(radio);
        layout->addWidget(radio);
        out->append(radio);
    }
    out->at(out->size() - int(buttons.size()))->setChecked(true);
    return box;
}

// Each piece one replace-selection, landing right after the one before.
inline void insertPieces(ActiveDocument &doc, const QStringList &pieces)
{
    for (const QString &piece : pieces)
        doc.replaceSelection(piece);
}

} // namespace ElementParts
