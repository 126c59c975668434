/*
 * Builds the export text from stored record lines. The constructor settles the templates and the
 * picture reference once; Build then joins header, entries and footer, and Entry chooses one of
 * three ways by format: XML, the record format, or a filled template. All of them read the fields
 * through the same model object.
 */
#include "services/ExportText.h"

#include "services/ExportFormat.h"
#include "services/ExportXml.h"
#include "model/EntryFieldKeys.h"
#include "model/FieldMarks.h"
#include "model/HyperlinkField.h"
#include "model/KeywordField.h"
#include "model/TextCodec.h"

wxString ExportOptions::EncodingLabel() const
{
    // Real Shift-JIS as Windows writes it: the registered name of CP932.
    return TextCodec::FromName(encoding) == TextCodec::Encoding::Utf8 ? "UTF-8" : "Windows-31J";
}

ExportText::ExportText(const ExportOptions& options, const wxString& exportPath) : options_(options)
{
    if (!exportPath.empty())
        imageReference_ = ExportFormat::ImageFolderName(exportPath) + "/";
    // For these two formats TemplateOf gives only a description of the layout, which must not be
    // filled as an entry.
    if (options_.format != ExportFormat::Xml && options_.format != ExportFormat::RecordFormat)
        entryTemplate_ = ExportFormat::TemplateOf(options_.format);
    nonImageTemplate_ = ExportFormat::TemplateOf(ExportFormat::HtmlNonImage);
}

wxString ExportText::Build(const wxArrayString& recordLines) const
{
    if (recordLines.empty())
        return wxString();
    wxString text = Header();
    for (const wxString& line : recordLines)
        text += Entry(line);
    return text + Footer();
}

wxString ExportText::Header() const
{
    return options_.format == ExportFormat::Xml ? ExportXml::Header(options_.EncodingLabel()) : wxString();
}

wxString ExportText::Footer() const
{
    return options_.format == ExportFormat::Xml ? ExportXml::Footer() : wxString();
}

wxString ExportText::Entry(const wxString& recordLine) const
{
    if (options_.format == ExportFormat::Xml)
        return XmlEntry(recordLine);
    if (options_.format == ExportFormat::RecordFormat)
        return RecordEntry(recordLine);
    return TemplateEntry(recordLine);
}

wxString ExportText::Field(const wxString& recordLine, EntryFieldKeys::Field field) const
{
    return model_.GetRecordField(recordLine, field);
}

wxString ExportText::DiaryWithBreaks(const wxString& diary) const
{
    wxString text = diary;
    text.Replace(wxString(FieldMarks::LineBreak), options_.breakAsText ? options_.breakText : wxString());
    return text;
}

// The fields go to TopicText unescaped, since it does the escaping. The diary keeps its break
// marks: TopicText must tell a break, whose text is escaped, from a "<" that was typed, which
// becomes full-width.
wxString ExportText::XmlEntry(const wxString& recordLine) const
{
    ExportXml::Topic topic;
    topic.time = Field(recordLine, EntryFieldKeys::Time);
    topic.weatherName = model_.GetWeatherName(Field(recordLine, EntryFieldKeys::Weather));
    topic.diary = Field(recordLine, EntryFieldKeys::Diary);
    // Without a picture the image stays empty. The folder reference alone would pass the style
    // sheet's test for an empty image and show a broken picture.
    const wxString picture = Field(recordLine, EntryFieldKeys::ImageOrg);
    if (!picture.empty())
        topic.image = imageReference_ + picture;
    // The escape character 0 turns off wxJoin's default backslash before a separator.
    topic.keywords = wxJoin(KeywordField::Split(Field(recordLine, EntryFieldKeys::Keyword)), ',', 0);
    const HyperlinkField link = HyperlinkField::Parse(Field(recordLine, EntryFieldKeys::Hyperlink));
    topic.linkName = link.name;
    topic.linkTarget = link.target;
    return ExportXml::TopicText(topic, options_.breakAsText ? options_.breakText : wxString());
}

// The line is put together anew from its fields, not copied. The cast relies on the field values
// running from 0 to FieldCount - 1 without a gap.
wxString ExportText::RecordEntry(const wxString& recordLine) const
{
    wxArrayString entryFieldLines;
    for (int k = 0; k < EntryFieldKeys::FieldCount; ++k) {
        const auto field = EntryFieldKeys::Field(k);
        entryFieldLines.Add(EntryFieldKeys::Line(field, Field(recordLine, field)));
    }
    return model_.BuildRecordLine(entryFieldLines);
}

wxString ExportText::TemplateEntry(const wxString& recordLine) const
{
    using namespace ExportFormat;
    if (entryTemplate_.empty())
        return wxString();
    // The values not set below stay empty, so their placeholders would vanish from the text; no
    // template used here names them.
    Values values;
    values[Date] = Field(recordLine, EntryFieldKeys::Time);
    values[Weather] = model_.GetWeatherName(Field(recordLine, EntryFieldKeys::Weather));
    values[Key] = KeywordText(KeywordField::Split(Field(recordLine, EntryFieldKeys::Keyword)));
    values[Diary] = DiaryWithBreaks(Field(recordLine, EntryFieldKeys::Diary));
    // Breaks are replaced before the wrap, so WrapText gets the inserted break text as part of the
    // diary.
    if (options_.wrap && IsSimple(options_.format))
        values[Diary] = model_.WrapText(options_.wrapWidth, values[Diary]);
    values[OrgImage] = Field(recordLine, EntryFieldKeys::ImageOrg);
    // Only HTML refers to the picture folder; the other templates get the bare name. The test for
    // an empty name must come before the prefix is added. For out.htm, a.jpg becomes
    // out_htm_file/a.jpg.
    if (options_.format == Html) {
        if (values[OrgImage].empty())
            return Fill(nonImageTemplate_, values);
        values[OrgImage] = imageReference_ + values[OrgImage];
    }
    return Fill(entryTemplate_, values);
}
