# The bases of the classes of the sources, and the names given to types:
# prints "class DERIVED BASE" for every base of every class or struct, and
# "alias NAME TYPE" for every `using NAME = TYPE;` and `typedef TYPE NAME;`.
# A base or type is named by its own name: `ns::Base` and `Base<X>` are
# Base. Comments are dropped and each file read as one line, so that a
# class head may span lines.
# Input: the source files, as arguments.

FNR == 1 && NR > 1 { read(text); text = "" }
{ sub(/\/\/.*/, ""); text = text " " $0 }
END { read(text) }

function read(text) {
    gsub(/\/[*]([^*]|[*]+[^*\/])*[*]+\//, " ", text)
    classes(text)
    usings(text)
    typedefs(text)
}

# The type's own name: no access words, qualifier or template arguments.
function ownName(type) {
    while (gsub(/<[^<>]*>/, "", type)) {}
    gsub(/(^|[ \t])(public|protected|private|virtual|const|volatile|typename)[ \t]/, " ", type)
    gsub(/[ \t]/, "", type)
    sub(/.*::/, "", type)
    return type
}

function classes(text,    head, name, bases, n, i, base, parts) {
    while (match(text, /(class|struct)[ \t]+[A-Za-z_0-9]+([ \t]+final)?[ \t]*:[^:;{][^;{]*[{]/)) {
        head = substr(text, RSTART, RLENGTH)
        text = substr(text, RSTART + RLENGTH)
        name = head
        sub(/^(class|struct)[ \t]+/, "", name)
        bases = name
        sub(/[ \t:].*/, "", name)
        sub(/^[^:]*:/, "", bases)
        sub(/[{]$/, "", bases)
        # Template arguments first, so that only the commas between bases split.
        while (gsub(/<[^<>]*>/, "", bases)) {}
        n = split(bases, parts, ",")
        for (i = 1; i <= n; i++)
            if ((base = ownName(parts[i])) != "") print "class", name, base
    }
}

function usings(text,    found, name, type) {
    while (match(text, /using[ \t]+[A-Za-z_][A-Za-z_0-9]*[ \t]*=[^;]*;/)) {
        found = substr(text, RSTART, RLENGTH)
        text = substr(text, RSTART + RLENGTH)
        name = type = found
        sub(/^using[ \t]+/, "", name)
        sub(/[ \t=].*/, "", name)
        sub(/^[^=]*=/, "", type)
        sub(/;$/, "", type)
        if ((type = ownName(type)) != "") print "alias", name, type
    }
}

function typedefs(text,    found, name, type) {
    while (match(text, /typedef[ \t][^;]*[A-Za-z_0-9][ \t]*;/)) {
        found = substr(text, RSTART, RLENGTH)
        text = substr(text, RSTART + RLENGTH)
        sub(/^typedef[ \t]+/, "", found)
        sub(/[ \t]*;$/, "", found)
        name = found
        sub(/.*[^A-Za-z_0-9]/, "", name)
        type = substr(found, 1, length(found) - length(name))
        if ((type = ownName(type)) != "") print "alias", name, type
    }
}
