#ifndef QUENVAR_BENCH_SYNTHETICDIARY_H
#define QUENVAR_BENCH_SYNTHETICDIARY_H

#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>

// Writes a made-up diary into the current diary through the model's own
// writers: entries every day for a number of years, with texts of
// realistic length in Japanese and English, emoji, keywords, weather, some
// pictures named and some links. The same sizes always give the same diary.
class SyntheticDiary {
public:
    struct Size {
        int firstYear = 1996;
        int years = 30;
        int entriesPerDay = 3;
    };

    // A word that about one entry in fifty holds in its text.
    static wxString RareWord();
    // The keywords the entries draw from, as written to keyword_list.cfg.
    static wxArrayString Keywords();

    explicit SyntheticDiary(const Size& size);

    // Fills the diary that current.cfg names; false when a write failed.
    bool Write();
    long EntryCount() const { return entries_; }
    long LastId() const { return nextId_ - 1; }

    // The field lines of one more entry at the given time, for a save.
    wxArrayString MakeEntry(const wxString& time);

private:
    uint64_t Next();
    int Below(int limit);
    wxString MakeText();

    Size size_;
    uint64_t state_ = 0x51ed2701u;
    long nextId_ = 1000;
    long entries_ = 0;
};

#endif
