# Every #include of the sources, in any spelling ("# include", quotes or
# angle brackets, a path relative to the including file): each names a
# header of its own layer or one below it; the model and services include,
# outside the sources, only C, C++ and system headers and the wx headers
# listed for them; and the file, lock and commit primitives stay in the
# model and services, neither included by window code nor reached through
# a header of the model or services that includes them.
# Input: the source files, one a line, as paths from the source root (src).
# Variables: src (the source root, ending in /), layers (see folders.awk),
# modelWxHeaders (the wx header names the model may use, without wx/ and .h),
# primitives (the names of the primitives, each the header model/NAME.h).

BEGIN {
    readLayers()
    n = split(modelWxHeaders, allowed, /[ \t\n]+/)
    for (i = 1; i <= n; i++)
        if (allowed[i] != "") modelWx["wx/" allowed[i] ".h"] = 1
    n = split(primitives, names, " ")
    for (i = 1; i <= n; i++) primitive["model/" names[i] ".h"] = 1
}

{ known[$0] = 1; files[++count] = $0 }

END {
    for (f = 1; f <= count; f++) check(files[f])
    for (e = 1; e <= edges; e++) {
        if (!windowCode(edgeFrom[e]) || (edgeTo[e] in primitive) || windowCode(edgeTo[e])) continue
        reached = primitiveReached(edgeTo[e])
        if (reached != "")
            printf "%s:%d includes %s, which reaches %s, a file, lock or commit primitive that window code reaches only through the model and services\n",
                edgeFrom[e], edgeLine[e], edgeTo[e], reached
    }
}

# The first primitive that `header` includes, itself or through the headers
# it includes; "" when none.
function primitiveReached(header,    e, found) {
    if (header in reach) return reach[header]
    reach[header] = ""  # a header that includes itself in a circle reaches nothing new
    if (header in primitive) return reach[header] = header
    for (e = 1; e <= edges; e++)
        if (edgeFrom[e] == header && (found = primitiveReached(edgeTo[e])) != "")
            return reach[header] = found
    return ""
}

# The path with "." and ".." resolved; "" when it climbs out of the root.
function normal(path,    parts, n, i, depth, stack, out) {
    n = split(path, parts, "/")
    depth = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".") continue
        if (parts[i] == "..") {
            if (depth == 0) return ""
            depth--
            continue
        }
        stack[++depth] = parts[i]
    }
    out = stack[1]
    for (i = 2; i <= depth; i++) out = out "/" stack[i]
    return out
}

# C and C++ headers by their bare name (<vector>, <fcntl.h>) and the
# system's own folders: what the model and services may include besides wx.
function systemHeader(name) {
    return name ~ /^[A-Za-z0-9_]+([.]h)?$/ || name ~ /^(sys|netinet|arpa|net)\/[A-Za-z0-9_]+[.]h$/
}

function check(file,    dir, line, number, text, quote, target, resolved, candidate, external) {
    dir = file
    sub(/\/[^\/]*$/, "", dir)
    number = 0
    while ((getline line < (src file)) > 0) {
        number++
        if (line !~ /^[ \t]*#[ \t]*include/) continue
        text = line
        sub(/^[ \t]*#[ \t]*include[ \t]*/, "", text)
        if (!match(text, /^[<"][^>"]*[>"]/)) {
            printf "%s:%d includes a header the check cannot read (by a macro?); name it in quotes or brackets\n",
                file, number
            continue
        }
        quote = substr(text, 1, 1)
        target = substr(text, 2, RLENGTH - 2)
        resolved = ""
        # Quotes look beside the including file first, then (as brackets do)
        # in the source root.
        if (quote == "\"") {
            candidate = normal(dir "/" target)
            if (candidate == "" && index(target, "..")) {
                printf "%s:%d includes %s, a path that climbs out of the sources\n", file, number, target
                continue
            }
            if (candidate in known) resolved = candidate
        }
        if (resolved == "") {
            candidate = normal(target)
            if (candidate in known) resolved = candidate
        }
        if (resolved != "") {
            edges++
            edgeFrom[edges] = file
            edgeTo[edges] = resolved
            edgeLine[edges] = number
            if (level(folderOf(resolved)) > level(folderOf(file)))
                printf "%s:%d includes %s, a higher layer than %s/\n", file, number, resolved, folderOf(file)
            if (windowCode(file) && (resolved in primitive))
                printf "%s:%d includes %s, a file, lock or commit primitive that window code reaches only through the model and services\n",
                    file, number, resolved
            continue
        }
        if (windowCode(file)) continue
        external = normal(target)
        if (external == "") external = target
        if (external ~ /^wx\//) {
            if (!(external in modelWx))
                printf "%s:%d includes %s, which is not among the wx headers the model and services may use\n",
                    file, number, external
        } else if (!systemHeader(external))
            printf "%s:%d includes %s, which is neither a C, C++ or system header nor one of the sources\n",
                file, number, external
    }
    close(src file)
}
