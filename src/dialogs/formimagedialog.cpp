/*
 * Builds the dialog for a form image: a picture path with Browse, alt and name fields, five spin
 * boxes for border, spacing and size, and nine alignment radios. browse() fills the path and then
 * the measured height and width. fields() and setFields() convert between the widgets and
 * FormImageFields, and both rely on the radios being kept in the same order as
 * FormImageFields::Align. runFormImageDialog turns accepted fields into pieces for the page's kind
 * and inserts them.
 */
#include "dialogs/formimagedialog.h"

#include "core/services.h"
#include "dialogs/dialogkit.h"
#include "dialogs/elementparts.h"
#include "dialogs/spinedit.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QGridLayout>
#include <QLineEdit>
#include <QToolButton>

using namespace ElementParts;

FormImageDialog::FormImageDialog(ActiveDocument &doc, QWidget *parent)
    : ElementDialog(tr("Form image"), QStringLiteral("imgform.htm"), parent), m_doc(doc)
{
    form()->addRow(explanation(tr("Use an image within a form.")));
    m_image = named(new QLineEdit, "Edit1");
    const DialogKit::BrowseRow imageRow = DialogKit::browseRow(m_image);
    QToolButton *browse = imageRow.button;
    form()->addRow(label(tr("&Image:"), m_image), imageRow.layout);
    m_alt = named(new QLineEdit, "Edit2");
    form()->addRow(label(tr("&Alt:"), m_alt), m_alt);
    m_name = named(new QLineEdit, "Edit3");
    form()->addRow(label(tr("&Name:"), m_name), m_name);

    auto *properties = new QLabel(tr("Properties:"));
    paintAsLabel(properties);
    form()->addRow(properties);
    auto *numbers = new QGridLayout;
    // Each call puts a label and its spin box side by side in the grid, at the given row, in
    // columns column and column + 1; all five spin boxes are built alike.
    auto spin = [&](const char *name, const QString &text, int row, int column) {
        auto *s = named(new SpinEdit(0, 1000, 0), name);
        numbers->addWidget(label(text, s), row, column);
        numbers->addWidget(s, row, column + 1);
        return s;
    };
    m_border = spin("SpinEdit3", tr("B&order:"), 0, 0);
    m_height = spin("SpinEdit1", tr("&Height:"), 0, 2);
    m_hspace = spin("SpinEdit5", tr("Hori&zontal spacing"), 1, 0);
    m_width = spin("SpinEdit2", tr("&Width:"), 1, 2);
    m_vspace = spin("SpinEdit4", tr("&Vert. spacing"), 2, 0);
    numbers->setColumnMinimumWidth(2, 20);
    form()->addRow(numbers);

    auto *alignBox = new QGroupBox(tr("Image alignment"));
    auto *alignGrid = new QGridLayout(alignBox);
    auto *group = new QButtonGroup(alignBox);
    // The captions follow FormImageFields::Align value by value, so radio i stands for the Align
    // whose integer is i; fields() and setFields() both depend on that order.
    const QString captions[] = {tr("Bottom"),     tr("Middle"),     tr("Top"),      tr("Left"),   tr("Right"),
                                tr("Abs middle"), tr("Abs bottom"), tr("Baseline"), tr("Texttop")};
    for (int i = 0; i < 9; ++i) {
        auto *radio = new QRadioButton(captions[i]);
        radio->setObjectName(QStringLiteral("RadioButton%1").arg(i + 1));
        group->addButton(radio);
        // The radios fill three per column, top to bottom: i = 4 (Right) lands at row 1, column 1,
        // and i = 8 (Texttop) at row 2, column 2.
        alignGrid->addWidget(radio, i % 3, i / 3);
        m_aligns << radio;
    }
    // Bottom, the FormImageFields default, starts checked, and the group keeps exactly one radio
    // checked from then on.
    m_aligns.first()->setChecked(true);
    form()->addRow(alignBox);

    connect(browse, &QToolButton::clicked, this, &FormImageDialog::browse);
}

void FormImageDialog::browse()
{
    UserPrompts::FileRequest request;
    request.filters = DialogKit::pictureFilters();
    QString relative, full;
    // When browseLinkedFile returns false, every field is left unchanged.
    if (!DialogKit::browseLinkedFile(m_doc, this, DialogKit::SaveFirstPrompt::A, request, &relative, &full))
        return;
    // The relative path goes into the field; the full path is the one that gets measured.
    m_image->setText(relative);
    QSize size;
    QString error;
    if (DialogKit::measurePicture(full, &size, &error)) {
        m_height->setMeasuredValue(size.height());
        m_width->setMeasuredValue(size.width());
    } else {
        Services::prompts().error(this, error);
    }
}

FormImageFields FormImageDialog::fields() const
{
    FormImageFields f;
    f.image = m_image->text();
    f.alt = m_alt->text();
    f.name = m_name->text();
    f.border = m_border->value();
    f.hspace = m_hspace->value();
    f.vspace = m_vspace->value();
    f.height = m_height->value();
    f.width = m_width->value();
    // The index of the checked radio becomes the Align value; if none were checked, the default
    // Bottom would stay.
    for (int i = 0; i < m_aligns.size(); ++i)
        if (m_aligns[i]->isChecked())
            f.align = FormImageFields::Align(i);
    return f;
}

void runFormImageDialog(ActiveDocument &doc)
{
    FormImageDialog dlg(doc, doc.dialogParent());
    if (Services::prompts().execDialog(&dlg) == QDialog::Accepted)
        insertPieces(doc, formImagePieces(dlg.fields(), doc.pageKind()));
}

void FormImageDialog::setFields(const FormImageFields &f)
{
    m_image->setText(f.image);
    m_alt->setText(f.alt);
    m_name->setText(f.name);
    m_border->setValue(f.border);
    m_hspace->setValue(f.hspace);
    m_vspace->setValue(f.vspace);
    m_height->setValue(f.height);
    m_width->setValue(f.width);
    // int(f.align) indexes m_aligns directly, which covers all nine Align values because exactly
    // nine radios are created.
    m_aligns[int(f.align)]->setChecked(true);
}
