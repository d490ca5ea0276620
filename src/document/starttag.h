#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// One attribute of a start tag, with the exact places of its name and value in the text the
// tag was read from.
struct TagAttribute {
    enum class Quoting { NoValue, Unquoted, Double, Single };

    QString name; // as written
    int nameOffset = 0;
    int nameLength = 0;
    Quoting quoting = Quoting::NoValue;
    // The value as written (entities kept), without its quotes; for NoValue the place right
    // after the name and a length of 0.
    QString value;
    int valueOffset = 0;
    int valueLength = 0;

    // Where the attribute ends: after its closing quote, its value or its name.
    int end() const;
};

// A start tag read from a page: "<name attributes>", or where and why it could not be read.
struct StartTag {
    bool valid = false;
    QString name; // as written
    int offset = 0; // the "<"
    int length = 0; // up to and with the ">"; for a broken tag, up to where it breaks
    int nameOffset = 0;
    bool selfClosing = false; // ends with "/>"
    QList<TagAttribute> attributes;
    // For a tag that could not be read: the reason and the offset of the place it breaks.
    QString error;
    int errorOffset = -1;

    int end() const { return offset + length; }
    // The first attribute of that name, compared without case; nullptr when there is none.
    const TagAttribute *attribute(QStringView attributeName) const;
    bool has(QStringView attributeName) const { return attribute(attributeName) != nullptr; }
    // The value as written, or an empty string.
    QString value(QStringView attributeName) const;
    // Upper-case tag name: new attribute names are written in upper case too.
    bool isUpperCase() const;
};

// Reads the start tag whose "<" is at offset. Tolerant as browsers are: values in double or
// single quotes, unquoted, or none; line breaks between attributes; ">" inside a quoted value.
// Fails (valid false, error and errorOffset set) for a "<" not followed by a name, a quote
// left open, or a "<" met before the tag's ">" (or the end of the text).
StartTag readStartTag(QStringView text, int offset);

// A change to one attribute of a start tag.
struct AttributeChange {
    enum class Kind { Set, Remove, SetNoValue };
    Kind kind = Kind::Set;
    QString name;  // compared without case; written in the tag's case style when new
    QString value; // the text to write between double quotes: any '"' already escaped
};

// The tag's text with only the changed attributes rewritten. tagText is the tag as read
// (text.mid(tag.offset, tag.length)). A changed value keeps its attribute's place, name and
// quoting where the quoting can hold the new value; a removed attribute goes with the blank
// before it; a new attribute goes before the closing ">" (or "/>"), with a blank, in the
// tag's case style and in double quotes. No changes give tagText back unchanged.
QString patchStartTag(const QString &tagText, const StartTag &tag, const QList<AttributeChange> &changes);
