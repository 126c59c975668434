#ifndef QUENVAR_MODEL_LOADSAVE_H
#define QUENVAR_MODEL_LOADSAVE_H

#include "model/Function.h"

#include <wx/arrstr.h>

#include <functional>
#include <string>

class wxImage;

// The model's file layer: every text file is read or written whole within
// one call, and every rewrite goes through the safe write path.
class LoadSave : public Function {
public:
    // What a caller that rewrites a file must know about reading it first.
    enum class FileState {
        Missing,     // no such file
        Unreadable,  // exists but could not be read
        Damaged,     // read, but some bytes were invalid in the encoding
        Ok
    };

    LoadSave();
    ~LoadSave() override;

    // All lines, empty ones included, in the named encoding ("UTF8",
    // "CP932", otherwise the local one). Lines that did not decode hold
    // private-use characters for their bad bytes.
    FileState ReadLines(const wxString& path, const wxString& encoding, wxArrayString& lines) const;
    // What ReadLines would say of the file in UTF-8, without keeping its
    // lines.
    FileState CheckUtf8File(const wxString& path) const;
    // The same, keeping the bytes it read.
    FileState ReadUtf8Bytes(const wxString& path, std::string& bytes) const;

    wxArrayString ReadUncommentedLines(const wxString& path) const;
    // All lines of a text file in "UTF8" or "CP932"; for any other name in
    // the encoding the text shows (TextCodec::DecodeAnyLines).
    wxArrayString ReadTextLines(const wxString& path, const wxString& encoding) const;
    wxArrayString ReadNonEmptyLines(const wxString& path) const;
    // The file's UTF-8 lines that are not empty, added to `lines`.
    void AppendNonEmptyLines(const wxString& path, wxArrayString& lines) const;
    wxString ReadFirstLine(const wxString& path) const;
    // Creates the file empty when it does not exist yet.
    wxArrayString ReadOrCreateLines(const wxString& path) const;

    // Writers return false when nothing was written; the old file then stays.
    bool WriteTextFile(const wxString& path, const wxString& text) const;
    bool AppendTextFile(const wxString& path, const wxString& text) const;
    bool WriteLines(const wxString& path, const wxArrayString& lines) const;
    // The UTF-8 bytes WriteLines writes: each line followed by "\n".
    static std::string LinesBytes(const wxArrayString& lines);

    // Where a picture's bytes go: written at once through the safe write
    // path (WriteNow), or held, or staged into a commit of several files.
    // False when they could not go there.
    using FileWriter = std::function<bool(const wxString& path, const std::string& bytes)>;
    static bool WriteNow(const wxString& path, const std::string& bytes);

    // Copies a picture into the diary, scaled down to a JPEG when its longer
    // side exceeds `maxSide` (1..520). `destination` is updated to the path
    // written; the result is its lower-case file name, or empty when nothing
    // was written.
    wxString CopyImageScaled(const wxString& source, wxString& destination, int maxSide,
                             const FileWriter& write = WriteNow) const;

    // Writes the picture as JPEG; JPEG has no alpha, so a transparent
    // picture is laid on white, not black.
    bool SaveJpeg(const wxImage& image, const wxString& path, const FileWriter& write = WriteNow) const;

    static bool FileExists(const wxString& path);
};

#endif
