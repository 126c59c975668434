/*
 * Reads text files whole into bytes or lines, and writes text, lines and pictures. The readers
 * that return a FileState ask whether the path is missing before they read, so a caller can tell
 * an absent file from an unreadable one; the simpler readers return just the lines they got. Text
 * goes to SafeFile as UTF-8, while pictures go to a FileWriter, so the same scaling and encoding
 * serve whether the bytes are written at once or held.
 */
#include "model/LoadSave.h"

#include "model/FileLimits.h"
#include "model/PictureCheck.h"
#include "model/SafeFile.h"
#include "model/TextCodec.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include <algorithm>

namespace {

// Empty when the character is absent. Callers that want a file name put a separator in front of
// the path, so that a bare name still comes out whole.
wxString AfterLast(const wxString& text, wxUniChar c)
{
    const size_t at = text.rfind(c);
    return at == wxString::npos ? wxString() : text.substr(at + 1);
}

}  // namespace

LoadSave::LoadSave() = default;
LoadSave::~LoadSave() = default;

bool LoadSave::FileExists(const wxString& path)
{
    return !path.empty() && wxFileExists(path);
}

LoadSave::FileState LoadSave::CheckUtf8File(const wxString& path) const
{
    std::string bytes;
    return ReadUtf8Bytes(path, bytes);
}

LoadSave::FileState LoadSave::ReadUtf8Bytes(const wxString& path, std::string& bytes) const
{
    bytes.clear();
    if (SafeFile::KindOf(path) == SafeFile::PathKind::Missing)
        return FileState::Missing;
    if (!SafeFile::ReadAll(path, bytes, FileLimits::ForTextFile(path)))
        return FileState::Unreadable;
    // The bytes stay filled in when the answer is Damaged, so the state must be looked at before
    // they are used.
    return TextCodec::IsClean(bytes, TextCodec::Encoding::Utf8) ? FileState::Ok : FileState::Damaged;
}

LoadSave::FileState LoadSave::ReadLines(const wxString& path, const wxString& encoding, wxArrayString& lines) const
{
    lines.clear();
    if (SafeFile::KindOf(path) == SafeFile::PathKind::Missing)
        return FileState::Missing;
    std::string bytes;
    if (!SafeFile::ReadAll(path, bytes, FileLimits::ForTextFile(path)))
        return FileState::Unreadable;
    TextCodec::DecodedLines decoded = TextCodec::DecodeLines(bytes, TextCodec::FromName(encoding));
    // wxArrayString has no move: an assignment would copy every line.
    lines.swap(decoded.lines);
    return decoded.clean ? FileState::Ok : FileState::Damaged;
}

wxArrayString LoadSave::ReadUncommentedLines(const wxString& path) const
{
    wxArrayString lines;
    // The state is dropped: a missing or unreadable file gives an empty list, and a damaged one
    // still gives the lines it decoded to.
    ReadLines(path, "UTF8", lines);
    wxArrayString kept;
    // The test for empty comes first because line[0] needs a character. A # after a blank does not
    // make a comment; such a line is kept.
    for (const wxString& line : lines)
        if (!line.empty() && line[0] != '#')
            kept.Add(line);
    return kept;
}

wxArrayString LoadSave::ReadTextLines(const wxString& path, const wxString& encoding) const
{
    wxArrayString lines;
    if (encoding == "UTF8" || encoding == "CP932") {
        ReadLines(path, encoding, lines);
        return lines;
    }
    std::string bytes;
    if (wxFileName::Exists(path) && SafeFile::ReadAll(path, bytes))
        lines = std::move(TextCodec::DecodeAnyLines(bytes).lines);
    return lines;
}

wxArrayString LoadSave::ReadNonEmptyLines(const wxString& path) const
{
    wxArrayString lines;
    AppendNonEmptyLines(path, lines);
    return lines;
}

void LoadSave::AppendNonEmptyLines(const wxString& path, wxArrayString& lines) const
{
    std::string bytes;
    if (!SafeFile::ReadAll(path, bytes, FileLimits::ForTextFile(path)))
        return;
    lines.reserve(lines.size() + TextCodec::CountLines(bytes));
    TextCodec::AppendNonEmptyLines(bytes, TextCodec::Encoding::Utf8, lines);
}

wxString LoadSave::ReadFirstLine(const wxString& path) const
{
    wxArrayString lines;
    ReadLines(path, "UTF8", lines);
    return lines.empty() ? wxString() : lines[0];
}

wxArrayString LoadSave::ReadOrCreateLines(const wxString& path) const
{
    // Only where nothing is at all: a pipe, a device or a link to nowhere
    // is refused by the read (or the write), never replaced.
    if (SafeFile::KindOf(path) != SafeFile::PathKind::Missing)
        return ReadNonEmptyLines(path);
    // The list returned is empty whether or not the file could be created.
    WriteTextFile(path, wxString());
    return wxArrayString();
}

// The text files are written within the limit they are read with.
bool LoadSave::WriteTextFile(const wxString& path, const wxString& text) const
{
    return SafeFile::Replace(path, TextCodec::ToUtf8(text), SafeFile::FolderSync::Now, FileLimits::ForTextFile(path));
}

bool LoadSave::AppendTextFile(const wxString& path, const wxString& text) const
{
    return SafeFile::Append(path, TextCodec::ToUtf8(text), FileLimits::ForTextFile(path));
}

bool LoadSave::WriteLines(const wxString& path, const wxArrayString& lines) const
{
    return SafeFile::Replace(path, LinesBytes(lines), SafeFile::FolderSync::Now, FileLimits::ForTextFile(path));
}

std::string LoadSave::LinesBytes(const wxArrayString& lines)
{
    size_t characters = 0;
    for (const wxString& line : lines)
        characters += line.length() + 1;
    std::string bytes;
    // An estimate to spare regrowth: ten kana and a line break count as 11 and reserve 22 bytes
    // but take 31, and the string then grows by itself.
    bytes.reserve(characters * 2);
    for (const wxString& line : lines) {
        const size_t lineEnd = line.find('\n');
        TextCodec::AppendUtf8(line, bytes);
        if (lineEnd == wxString::npos || lineEnd == 0)
            bytes += '\n';
    }
    return bytes;
}

bool LoadSave::WriteNow(const wxString& path, const std::string& bytes)
{
    return SafeFile::Replace(path, bytes);
}

bool LoadSave::SaveJpeg(const wxImage& image, const wxString& path, const FileWriter& write) const
{
    PictureCheck::EnsureDecoders();
    wxImage flat = image;
    if (image.HasAlpha()) {
        // Copies of a wxImage share their pixels, so a new image is made and the caller's stays as
        // it was. It must be white before the paste, which blends the picture over what is already
        // there.
        flat = wxImage(image.GetWidth(), image.GetHeight());
        flat.Clear(255);
        flat.Paste(image, 0, 0, wxIMAGE_ALPHA_BLEND_COMPOSE);
        flat.ClearAlpha();
    }
    wxMemoryOutputStream out;
    {
        // Silences wx's messages while encoding; the scope ends before the writer runs, so the
        // writer's own messages are not held back.
        wxLogNull quiet;
        if (!flat.IsOk() || !flat.SaveFile(out, wxBITMAP_TYPE_JPEG))
            return false;
    }
    std::string bytes(out.GetSize(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return write(path, bytes);
}

wxString LoadSave::CopyImageScaled(const wxString& source, wxString& destination, int maxSide,
                                   const FileWriter& write) const
{
    // Only a picture its decoder reads is scaled or copied; one with more
    // pixels than the program decodes is never decoded.
    wxImage image;
    PixelGate::Pass kept;  // its pixels counted while they are scaled
    if (!FileExists(source) || maxSide < 1 || maxSide > 520 ||
        PictureCheck::Decode(source, image, kept) != PictureCheck::Verdict::Fine)
        return wxString();
    const int width = image.GetWidth();
    const int height = image.GetHeight();

    const size_t dot = destination.rfind('.');
    wxString stem = dot == wxString::npos ? destination : destination.substr(0, dot);
    const size_t slash = stem.rfind(pathSeparatorChar);
    const size_t nameStart = slash == wxString::npos ? 0 : slash + 1;
    // The name alone is lowered, since folder names may differ by case: /Diary/Photo.PNG gives the
    // stem /Diary/photo.
    stem = stem.substr(0, nameStart) + stem.substr(nameStart).Lower();

    wxString target;
    if (std::max(width, height) > maxSide) {
        // The longer side becomes maxSide and the other follows the ratio: at 520, a picture of
        // 1000 by 500 has ratio 0.5 and becomes 520 by 260, and one of 500 by 1000 has ratio 2 and
        // becomes 260 by 520.
        const double ratio = static_cast<double>(height) / width;
        const int newWidth = ratio < 1 ? maxSide : static_cast<int>(maxSide / ratio);
        const int newHeight = ratio < 1 ? static_cast<int>(maxSide * ratio) : maxSide;
        // A very thin picture would lose a side: 4000 by 2 at 520 gives a height of 0, raised to 1
        // here.
        image.Rescale(std::max(newWidth, 1), std::max(newHeight, 1), wxIMAGE_QUALITY_HIGH);
        target = stem + ".jpg";
        if (!SaveJpeg(image, target, write))
            return wxString();
    } else {
        const wxString sourceName = AfterLast(pathSeparator + source, pathSeparatorChar);
        // Looked for in the name, not the whole path, so a dot in a folder's name is not taken for
        // the start of an extension.
        const wxString extension = AfterLast(sourceName, '.').Lower();
        target = extension.empty() ? stem : stem + "." + extension;
        // The source's bytes go out unchanged, so the target has the source's extension, whatever
        // destination came with.
        std::string bytes;
        if (!SafeFile::ReadAll(source, bytes) || !write(target, bytes))
            return wxString();
    }
    // Set after the write has succeeded; the failures above leave the caller's path untouched.
    destination = target;
    return AfterLast(pathSeparator + target, pathSeparatorChar).Lower();
}
