# With entries.awk: the entries of po/en.po over a Japanese source (one
# beyond ASCII) that the English window would show in Japanese: fuzzy (so
# left out, and the source shown) or a copy of the source.

function judge(    i) {
    if (id !~ /[\200-\377]/) return
    for (i = 0; i < textCount; i++)
        if (fuzzy || texts[i] == id) {
            print "msgid " id
            return
        }
}
