# With entries.awk: the c-format entries whose translation does not take
# the arguments its source takes: a %d or %s lost, added or changed (%d for
# %s). A translation may order them by position (%2$s ... %1$d). Each form
# of a plural takes those of the plural source, but for the first form of
# a catalog with several, which may take those of the singular ("one
# entry" / "%d entries"): with one form for every count (Japanese), that
# form shows the number too. msgfmt --check-format, run beside this rule,
# knows each form's counts from the catalog's formula. Fuzzy and empty
# texts are not used, so not read.

# The arguments a format takes, in their order, each as its length and
# conversion (" d s llu"); a position taken by none is "?".
function arguments(text,    directive, conversion, count, at, top, taken, out, i) {
    count = top = 0
    split("", taken)
    while (match(text, /%([0-9]+[$])?[-+ #0']*([0-9]+|[*])?([.]([0-9]+|[*])?)?(hh|h|ll|l|L|q|j|z|Z|t)?[diouxXeEfFgGaAcsp%]/)) {
        directive = substr(text, RSTART, RLENGTH)
        text = substr(text, RSTART + RLENGTH)
        conversion = directive
        sub(/^%([0-9]+[$])?[-+ #0']*([0-9]+|[*])?([.]([0-9]+|[*])?)?/, "", conversion)
        if (conversion == "%") continue
        at = match(directive, /^%[0-9]+[$]/) ? substr(directive, 2, RLENGTH - 2) + 0 : ++count
        taken[at] = conversion
        if (at > top) top = at
    }
    out = ""
    for (i = 1; i <= top; i++) out = out " " (i in taken ? taken[i] : "?")
    return out
}

function judge(    i, wanted, singular, given) {
    if (!cFormat || fuzzy) return
    wanted = arguments(idPlural == "" ? id : idPlural)
    singular = arguments(id)
    for (i = 0; i < textCount; i++) {
        if (texts[i] == "\"\"") continue
        given = arguments(texts[i])
        if (given != wanted && !(i == 0 && formCount > 1 && given == singular)) {
            print "msgid " id
            return
        }
    }
}
