# With entries.awk: the entries of po/ja.po whose Japanese text holds no
# Japanese (no character beyond ASCII): a copy or near copy of its English
# ("Cancel.", "save completed"), which a reader of Japanese would meet as
# English. A source that the kept list names (a name or format kept as it
# is) may keep it; an empty text is the untranslated check's.
# Variables: kept (the file of sources kept as they are: one a line, in
# quotes as the catalog writes them, then the reason).

BEGIN {
    while ((getline line < kept) > 0) {
        if (line !~ /^"/) continue
        sub(/"[ \t].*$/, "\"", line)
        keptSource[line] = 1
    }
    close(kept)
}

function judge(    i) {
    if (id in keptSource) return
    for (i = 0; i < textCount; i++)
        if (texts[i] != "\"\"" && texts[i] !~ /[\200-\377]/) {
            print "msgid " id
            return
        }
}
