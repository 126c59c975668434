# The entries of a translated catalog whose translation is a copy of its
# English source: a reader of the language would meet English. A source
# that holds any character beyond ASCII (already Japanese) is no copy, nor
# one that the kept list names (a name or a format string kept as it is).
# Prints each copy as its msgid line.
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

function finish() {
    if (id != "\"\"" && !obsolete && text == id && id !~ /[\200-\377]/ && !(id in keptSource))
        print "msgid " id
    id = text = field = ""
    obsolete = 0
}

/^$/ { finish(); next }
/^#~/ { obsolete = 1; next }
/^#/ { next }
/^msgid / { field = "id" }
/^msgid_plural / { field = "" }
/^msgstr / || /^msgstr\[0\] / { field = "text" }
/^msgstr\[[1-9]/ || /^msgctxt / { field = "" }
{
    piece = $0
    sub(/^[^"]*/, "", piece)
    # Lines of one text are joined: "a" "b" reads as "ab".
    if (field == "id") id = id == "" ? piece : substr(id, 1, length(id) - 1) substr(piece, 2)
    else if (field == "text") text = text == "" ? piece : substr(text, 1, length(text) - 1) substr(piece, 2)
}

END { finish() }
