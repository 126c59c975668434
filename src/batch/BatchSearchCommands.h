#ifndef QUENVAR_BATCH_BATCHSEARCHCOMMANDS_H
#define QUENVAR_BATCH_BATCHSEARCHCOMMANDS_H

class PX_Edit;
class wxColour;

// The batch editor's Search and Replace over the Diary cells, or the
// Keyword cells keyword by keyword: matching cells are marked in colour
// and the status bar counts the rows. Replace changes only the grid.
class BatchSearchCommands {
public:
    // Binds the editor's Search and Replace buttons.
    explicit BatchSearchCommands(PX_Edit& editor);

    void Search();
    void Replace();

    static const char* const FoundColour;
    static const char* const ReplacedColour;
    static const char* const ClearedColour;

private:
    void Mark(int row, int column, const char* colour);
    int SearchedColumn() const;

    PX_Edit& editor_;
};

#endif
