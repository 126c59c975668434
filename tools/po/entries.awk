# Reads a catalog entry by entry and calls judge() (defined by the rule read
# with this file) on each entry but the header and the obsolete ones, with:
#   id, idPlural      its source and plural source, in quotes as the
#                     catalog writes them, their lines joined ("" when none)
#   texts[0..textCount-1]  its translations, likewise
#   fuzzy, cFormat    whether its flags say fuzzy, c-format
#   formCount         the number of plural forms the catalog's header
#                     names (its nplurals; 1 when it names none)
# A rule prints each entry it refuses as its msgid line ("msgid " id).

BEGIN {
    formCount = 1
    forget()
}

function forget() {
    id = idPlural = field = ""
    textCount = obsolete = fuzzy = cFormat = 0
    split("", texts)
}

function finish() {
    if (id == "\"\"" && !obsolete && match(texts[0], /nplurals=[0-9]+/))
        formCount = substr(texts[0], RSTART + 9, RLENGTH - 9) + 0
    else if (id != "" && id != "\"\"" && !obsolete) judge()
    forget()
}

# The quoted piece of the line joined to what the field holds: "a" "b"
# reads as "ab".
function joined(held, line,    piece) {
    piece = line
    sub(/^[^"]*/, "", piece)
    return held == "" ? piece : substr(held, 1, length(held) - 1) substr(piece, 2)
}

/^$/ { finish(); next }
/^#~/ { obsolete = 1; next }
/^#,/ {
    fuzzy = fuzzy || $0 ~ /[ ,]fuzzy([ ,]|$)/
    cFormat = cFormat || $0 ~ /[ ,]c-format([ ,]|$)/
    next
}
/^#/ { next }
/^msgctxt / { field = "" }
/^msgid / { field = "id" }
/^msgid_plural / { field = "plural" }
/^msgstr(\[[0-9]+\])? / { field = "text"; textCount++ }
/^"/ || /^msg/ {
    if (field == "id") id = joined(id, $0)
    else if (field == "plural") idPlural = joined(idPlural, $0)
    else if (field == "text") texts[textCount - 1] = joined(texts[textCount - 1], $0)
}

END { finish() }
