#include "dialogs/fontdialog.h"

#include "core/colors.h"
#include "core/services.h"
#include "dialogs/colorswatch.h"
#include "dialogs/dialogkit.h"
#include "dialogs/spinedit.h"
#include "document/activedocument.h"
#include "document/html5markup.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

QString fontEnd(PageKind kind)
{
    return kind == PageKind::Html5 ? QStringLiteral("</span>") : QStringLiteral("</FONT>");
}

QString fontFragment(const FontFields &fields, const QString &enclosed, PageKind kind)
{
    if (kind == PageKind::Html5)
        return Html5Markup::startTag(QStringLiteral("font"), {{QStringLiteral("size"), QString::number(fields.size)},
                                                              {QStringLiteral("face"), fields.face},
                                                              {QStringLiteral("color"), Colors::toHtml(fields.color)}}) +
               enclosed + fontEnd(kind);
    return QLatin1String("<FONT COLOR=\"") + Colors::toHtml(fields.color) + QLatin1String("\" SIZE=") +
           QString::number(fields.size) + QLatin1String(" FACE=\"") + DialogKit::attributeText(fields.face) +
           QLatin1String("\">") + enclosed + QLatin1String("</FONT>");
}

int fontPreviewPointSize(int htmlSize)
{
    static const int points[] = {8, 10, 12, 14, 18, 24, 36};
    return points[qBound(1, htmlSize, 7) - 1];
}

namespace
{
const char Sample[] = "AaFfKkQqTtWw";
}

FontDialog::FontDialog(QWidget *parent) : ElementDialog(tr("Font"), QStringLiteral("police.htm"), parent)
{
    const FontFields defaults;

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("Memo1"));
    // The sample stands on the box's second line.
    m_preview->setText(QLatin1String("\n") + QLatin1String(Sample));
    m_preview->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_preview->setFrameShape(QFrame::StyledPanel);
    m_preview->setAutoFillBackground(true);
    {
        // Room for the largest size, and no growing beyond it: the dialog keeps its size
        // whatever face and size are chosen.
        QFont largest(QStringLiteral("Arial"));
        largest.setPointSize(fontPreviewPointSize(7));
        const QFontMetrics metrics(largest);
        m_preview->setFixedSize(metrics.horizontalAdvance(QLatin1String(Sample)) * 3 / 2,
                                metrics.lineSpacing() * 2 + metrics.descent() + 8);
    }

    m_size = new SpinEdit(1, 7, defaults.size, this);
    m_size->setObjectName(QStringLiteral("SpinEdit1"));
    m_color = new ColorSwatch(new ColorChooser(this), defaults.color, this);
    m_color->setObjectName(QStringLiteral("Memo2"));
    m_face = new QComboBox(this);
    m_face->setObjectName(QStringLiteral("ComboBox1"));
    m_face->setEditable(true);
    m_face->setInsertPolicy(QComboBox::NoInsert);
    m_face->addItems(QFontDatabase::families());
    m_face->setCurrentText(defaults.face);

    auto *column = new QVBoxLayout;
    column->addWidget(label(tr("Font properties:"), m_preview));
    column->addWidget(m_preview);
    auto *rows = new QFormLayout;
    rows->addRow(label(tr("Font &size:"), m_size), m_size);
    rows->addRow(label(tr("Font &color:"), m_color), m_color);
    rows->addRow(label(tr("Font s&tyle:"), m_face), m_face);
    column->addLayout(rows);
    setContent(column);

    updatePreview();
    connect(m_size, &QSpinBox::valueChanged, this, &FontDialog::updatePreview);
    connect(m_color, &ColorSwatch::colorChanged, this, &FontDialog::updatePreview);
    // Fires for a name typed as well as for one picked from the list.
    connect(m_face, &QComboBox::currentTextChanged, this, &FontDialog::updatePreview);
}

void FontDialog::updatePreview()
{
    const FontFields f = fields();
    QFont font(f.face);
    font.setPointSize(fontPreviewPointSize(f.size));
    m_preview->setFont(font);
    QPalette pal = m_preview->palette();
    pal.setColor(QPalette::Window, Qt::white);
    pal.setColor(QPalette::WindowText, f.color);
    m_preview->setPalette(pal);
}

FontFields FontDialog::fields() const
{
    FontFields f;
    f.size = m_size->value();
    f.color = m_color->color();
    f.face = m_face->currentText();
    return f;
}

void runFontDialog(ActiveDocument &document)
{
    FontDialog dialog(document.dialogParent());
    if (Services::prompts().execDialog(&dialog) != QDialog::Accepted)
        return;
    // The selection goes inside the element and is selected again there.
    const QString enclosed = document.selectedText();
    const PageKind kind = document.pageKind();
    document.replaceSelection(fontFragment(dialog.fields(), enclosed, kind));
    const int closing = int(fontEnd(kind).size());
    document.select(document.caretOffset() - closing - int(enclosed.size()), int(enclosed.size()));
}
