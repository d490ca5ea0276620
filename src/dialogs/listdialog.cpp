/*
 * Provides the list dialog, which inserts the skeleton of a bulleted, ordered or definition list
 * and edits UL and OL start tags. The checked list type picks which of three stacked style boxes
 * shows. The kind read from the visible box picks one of five preview pictures. For editing,
 * editListTag fills the dialog from the tag, greys the item count and the Tree type, patches TYPE
 * through listTagChanges, and renames UL and OL, end tag included, when the kind moves to or from
 * bullets.
 */
#include "dialogs/listdialog.h"

#include "document/tagatcaret.h"

#include "core/services.h"
#include "dialogs/elementparts.h"
#include "dialogs/previewpictures.h"
#include "dialogs/spinedit.h"

#include <QFormLayout>
#include <QStackedWidget>

using namespace ElementParts;

ListDialog::ListDialog(QWidget *parent) : ElementDialog(tr("List"), QStringLiteral("list.htm"), parent)
{
    auto *top = new QHBoxLayout;
    top->addWidget(radioGroup(
        tr("List type"),
        {{"RadioButton1", tr("&Menu")}, {"RadioButton2", tr("&Ordered list")}, {"RadioButton5", tr("T&ree")}},
        &m_types));

    // The three "Type" boxes share one place; the one of the chosen list type shows.
    m_typeBoxes = new QStackedWidget;
    // All three boxes fill the same m_styles, in the order built here: bullet, then numbers,
    // letters and roman, then tree. fields() and setFields index it by ListFields::Kind.
    QGroupBox *menuBox = radioGroup(tr("Type"), {{"RadioButton4", tr("&Bullet")}}, &m_styles);
    menuBox->setObjectName(QStringLiteral("menubox"));
    QGroupBox *orderedBox = radioGroup(tr("Type"),
                                       {{"RadioButton6", tr("&Numbers (1-2-3 ...)")},
                                        {"RadioButton7", tr("&Letters (A-B-C ...)")},
                                        {"RadioButton11", tr("Letter &I (I-II-III ...)")}},
                                       &m_styles);
    orderedBox->setObjectName(QStringLiteral("ordbox"));
    QGroupBox *treeBox = radioGroup(tr("Type"), {{"RadioButton9", tr("&Tree")}}, &m_styles);
    treeBox->setObjectName(QStringLiteral("arbbox"));
    for (QGroupBox *box : {menuBox, orderedBox, treeBox})
        m_typeBoxes->addWidget(box);
    top->addWidget(m_typeBoxes);

    m_pictures = new QStackedWidget;
    const char *names[] = {"Image2", "Image4", "Image5", "Image6", "Image7"};
    for (int kind = 0; kind < 5; ++kind) {
        auto *picture = named(new QLabel, names[kind]);
        // The picture index equals the Kind value, which showPicture relies on.
        picture->setPixmap(PreviewPictures::list(ListFields::Kind(kind), QSize(96, 72)));
        picture->setFrameShape(QFrame::StyledPanel);
        picture->setAlignment(Qt::AlignCenter);
        m_pictures->addWidget(picture);
    }
    top->addWidget(m_pictures, 0, Qt::AlignTop);
    form()->addRow(top);

    // The item count runs from 1 to 1000 and starts at the ListFields default.
    m_items = named(new SpinEdit(1, 1000, ListFields().items), "SpinEdit1");
    form()->addRow(label(tr("Items (# of &lines):"), m_items), m_items);

    for (QRadioButton *type : m_types)
        connect(type, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                showTypeBox();
        });
    for (QRadioButton *style : m_styles)
        connect(style, &QRadioButton::toggled, this, [this](bool on) {
            if (on)
                showPicture();
        });
    // Brings the box and the picture in line with whatever is checked at start.
    showTypeBox();
}

// Each box keeps its own choice while hidden, so switching back finds it again.
void ListDialog::showTypeBox()
{
    for (int i = 0; i < m_types.size(); ++i)
        if (m_types[i]->isChecked())
            m_typeBoxes->setCurrentIndex(i);
    showPicture();
}

void ListDialog::showPicture()
{
    // Goes through fields(), so the picture follows the visible box. Ordered list with Letters
    // checked shows picture 2.
    m_pictures->setCurrentIndex(int(fields().kind));
}

ListFields ListDialog::fields() const
{
    ListFields f;
    f.items = m_items->value();
    // The visible box decides the kind, not the type buttons. In the ordered box a checked Letters
    // (2) or Roman (3) replaces Numbers, which stays the result if none of the three is checked.
    const int type = m_typeBoxes->currentIndex();
    if (type == 0) {
        f.kind = ListFields::Kind::Bullet;
    } else if (type == 2) {
        f.kind = ListFields::Kind::Definition;
    } else {
        f.kind = ListFields::Kind::Numbers;
        for (int i = 1; i <= 3; ++i)
            if (m_styles[i]->isChecked())
                f.kind = ListFields::Kind(i);
    }
    return f;
}

void runListDialog(ActiveDocument &doc)
{
    ListDialog dlg(doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) == QDialog::Accepted)
        doc.replaceSelection(listFragment(dlg.fields(), doc.pageKind()));
}

void ListDialog::setFields(const ListFields &f)
{
    // Bullet maps to button 0, Definition to 2 and the ordered kinds to 1. Roman, for example,
    // checks Ordered list and style 3.
    const int type = f.kind == ListFields::Kind::Bullet ? 0 : f.kind == ListFields::Kind::Definition ? 2 : 1;
    m_types[type]->setChecked(true);
    m_styles[int(f.kind)]->setChecked(true);
    m_items->setValue(f.items);
    showTypeBox();
}

void ListDialog::setEditingTag()
{
    m_items->setEnabled(false);
    // Only Tree is greyed. Menu and Ordered list stay free, so an edited list can still switch
    // between UL and OL.
    m_types[2]->setEnabled(false);
}

ListFields listFieldsFromTag(const StartTag &tag)
{
    ListFields f;
    // TYPE is trimmed and compared case-insensitively, and any other value reads as Numbers. A tag
    // that is not OL keeps the ListFields default kind.
    if (tag.name.compare(QLatin1String("ol"), Qt::CaseInsensitive) == 0) {
        const QString type = tag.value(u"type").trimmed();
        f.kind = type.compare(QLatin1String("a"), Qt::CaseInsensitive) == 0   ? ListFields::Kind::Letters
                 : type.compare(QLatin1String("i"), Qt::CaseInsensitive) == 0 ? ListFields::Kind::Roman
                                                                                : ListFields::Kind::Numbers;
    }
    return f;
}

QList<AttributeChange> listTagChanges(const StartTag &, const ListFields &before, const ListFields &after)
{
    TagEdits edits;
    // An unchanged kind changes no attribute, even when TYPE holds a value this dialog does not
    // write.
    if (before.kind == after.kind)
        return {};
    switch (after.kind) {
    case ListFields::Kind::Letters:
        edits.set(QStringLiteral("TYPE"), QStringLiteral("A"));
        break;
    case ListFields::Kind::Roman:
        edits.set(QStringLiteral("TYPE"), QStringLiteral("I"));
        break;
    default: // numbers and bullets: the list's own marks, no TYPE
        edits.remove(QStringLiteral("TYPE"));
        break;
    }
    return edits.changes();
}

std::optional<TextReplacement> editListTag(ActiveDocument &doc, const QString &text, const StartTag &tag)
{
    ListDialog dlg(doc.dialogParent());
    dlg.setFields(listFieldsFromTag(tag));
    dlg.setEditingTag();
    const ListFields before = dlg.fields();
    if (Services::prompts().execDialog(&dlg) != QDialog::Accepted)
        return std::nullopt;
    const ListFields after = dlg.fields();
    TextReplacement r = patchedTag(text, tag, listTagChanges(tag, before, after));
    const bool wasBullets = before.kind == ListFields::Kind::Bullet;
    const bool isBullets = after.kind == ListFields::Kind::Bullet;
    if (wasBullets == isBullets)
        return r;
    // UL and OL swap names, the start tag and its end tag both, in the tag's case.
    QString name = isBullets ? QStringLiteral("ul") : QStringLiteral("ol");
    if (tag.isUpperCase())
        name = name.toUpper();
    r.text.replace(tag.nameOffset - tag.offset, tag.name.size(), name);
    // The search begins after the start tag. If no end tag is found, only the start tag is
    // renamed.
    const int end = findEndTag(text, tag.end(), tag.name);
    if (end >= 0) {
        // end is where the end tag's "</" begins. The text in between is copied unchanged, and the
        // replacement grows to just past the old end-tag name, so the closing ">" stays outside
        // it. Example: "<UL>" at 0 and "</UL>" at 10 give length 14.
        r.text += text.mid(tag.end(), end + 2 - tag.end()) + name;
        r.length = end + 2 + int(tag.name.size()) - tag.offset;
    }
    return r;
}
