# The text of C and C++ sources as the checks read it, without comments and
# with every text in quotes emptied; shared by the house checks.

# The line without comments and with every text in quotes emptied; a block
# comment left open carries on to the next line.
function strip(line,    out, piece, quote) {
    out = ""
    while (line != "") {
        if (inComment) {
            if (!index(line, "*/")) return out
            line = substr(line, index(line, "*/") + 2)
            inComment = 0
            out = out " "
            continue
        }
        if (!match(line, /\/\/|\/[*]|"|\047/)) return out line
        out = out substr(line, 1, RSTART - 1)
        piece = substr(line, RSTART, RLENGTH)
        line = substr(line, RSTART + RLENGTH)
        if (piece == "//") return out
        if (piece == "/*") {
            inComment = 1
            continue
        }
        if (piece == "\"" ? match(line, /^([^"\\]|\\.)*"/) : match(line, /^([^\047\\]|\\.)*\047/)) {
            line = substr(line, RLENGTH + 1)
            out = out piece piece
        } else
            return out
    }
    return out
}
