# The roads to files in window code. A window folder reaches files through
# the model's and services' own operations; every other road is refused
# unless the allow-list names it, for that place, with a reason:
# - any wx name whose words speak of files, folders, streams, saving,
#   temporary files, settings files or started programs (wxFile, wxTempFile,
#   wxFileOutputStream, wxTextFile, wxMkdir, wxFileConfig, wxExecute, ...);
# - any file, folder or program call of the C and C++ libraries (fopen,
#   open, creat, mkdir, write, rename, unlink, std::ofstream, FILE,
#   std::filesystem, system, ...), whether bare, :: or std:: qualified;
# - any member call whose name speaks of files, folders, saving or writing
#   (image.SaveFile, name.Mkdir, wxFileName::Touch) that is not one of the
#   program's own functions (declared in a header of the sources);
# - any GLib or GIO call or type of files, folders, streams or started
#   programs (g_file_set_contents, g_mkdir_with_parents, GFile, ...);
# - the GDK and cairo calls that save a picture or drawing to a file
#   (gdk_pixbuf_save, cairo_surface_write_to_png, cairo_pdf_surface_create);
# - the model's file, lock and commit primitives by name (SafeFile,
#   DiaryCommit, WaitingSaves, ...), however their header was reached.
# wx's launchers (wxLaunchDefaultBrowser, wxLaunchDefaultApplication) are
# started programs like wxExecute: the program's one launcher,
# common/BrowserLaunch, is where the allow-list may name one.
# Comments and the texts in quotes are left out. Window code is every
# folder above the model and services, and any folder the layers do not
# name (tools/layers/folders.awk).
# Input: the source files, one a line, as paths from the source root.
# Variables: src (the source root, ending in /), layers (see folders.awk),
# primitives (the primitives' names), allowList (its file).

BEGIN {
    readLayers()
    wxWords = "File|Dir|dir|Stream|Save|Temp|Touch|Write|Config|Path|FS|Open|open|Remove|Rename|Unlink|Mk|Rm|" \
        "Execute|Shell|Process|Launch|Instance|Persist|Report|History|Stderr|Library|Archive|Zip|Tar"
    memberWords = "File|Dir|Save|Write|Mkdir|Rmdir|Touch|Temp|SetTimes|SetPermissions|Flush|Commit|Cwd|Traverse"
    libraryTypes = "^(w?[io]?fstream|basic_[io]?fstream|w?filebuf|basic_filebuf|FILE|filesystem)$"
    libraryCalls = "^(f?open|open64|openat|fdopen|freopen|creat|creat64|mkdir|mkdirat|mkfifo|mknod|mks?temps?|mkostemps?|" \
        "mkdtemp|tmpfile|tmpnam|tempnam|p?writev?|fwrite|fputs|fputc|putc|v?[fd]printf|f?truncate|fallocate|" \
        "(sym)?link(at)?|f?chmod(at)?|[fl]?chown|utimes?|utimensat|futimens|rename(at2?)?|unlink(at)?|rmdir|" \
        "remove(_all)?|n?ftw|fts_open|sendfile|copy_file(_range)?|create_director(y|ies)|system|popen|" \
        "exec[lv]p?e?|posix_spawnp?|v?fork)$"
    glibCalls = "^(g|gtk)_([a-z_]*_)?(file|dir|mk|mkdir|mkstemp|mkdtemp|remove|rename|unlink|rmdir|creat|open|fopen|" \
        "freopen|chmod|utime|spawn|subprocess|stream|save|write|io_channel|launch|show_uri|trash|copy|move|delete|" \
        "replace|set_contents|key_file_save)(_|$)"
    glibTypes = "^G(File|FileIOStream|Subprocess|SubprocessLauncher|IOChannel|AppInfo|KeyFile|[A-Za-z]*OutputStream)$"
    drawingCalls = "^(gdk_pixbuf_savev?|cairo_surface_write_to_png|cairo_(pdf|ps|svg)_surface_create|cairo_script_create)$"
    split(primitives, names, " ")
    for (i in names) primitive[names[i]] = 1
    # wx's own writing members, and its reading of a file by name, keep their
    # meaning even where the program names a function of its own the same
    # (its image handler overrides wxImageHandler::LoadFile).
    split("LoadFile SaveFile SaveObject Mkdir Rmdir Touch SetTimes SetPermissions AssignTempFileName CreateTempFileName SetCwd",
        writers, " ")
    for (i in writers) wxWriter[writers[i]] = 1
    keyword["return"] = keyword["else"] = keyword["throw"] = keyword["case"] = keyword["new"] = keyword["delete"] = 1
    keyword["co_return"] = keyword["do"] = 1
    readAllowList()
}

{ files[++count] = $0 }

END {
    for (f = 1; f <= count; f++)
        if (isHeader(files[f])) collectDeclarations(files[f])
    for (f = 1; f <= count; f++)
        if (windowCode(files[f])) scan(files[f])
    for (k = 1; k <= entries; k++)
        if (!used[k])
            printf "the allow-list entry %s %s (%s) matches no use any more; drop it\n", allowName[k], allowWhere[k],
                allowList
}

# NAME WHERE REASON: WHERE is * (every window folder) or the start of a
# path under the source root.
function readAllowList(    line, n, parts) {
    while ((getline line < allowList) > 0) {
        if (line ~ /^[ \t]*(#|$)/) continue
        n = split(line, parts, /[ \t]+/)
        if (n < 3) {
            printf "the allow-list entry \"%s\" (%s) needs a name, a place and a reason\n", line, allowList
            continue
        }
        entries++
        allowName[entries] = parts[1]
        allowWhere[entries] = parts[2]
    }
    close(allowList)
}

function allowed(name, file,    k) {
    for (k = 1; k <= entries; k++)
        if (allowName[k] == name && (allowWhere[k] == "*" || index(file, allowWhere[k]) == 1)) {
            used[k] = 1
            return 1
        }
    return 0
}

# The functions and classes the sources declare in their headers: a name
# and "(" after a type (not after return and its like), or after class.
function collectDeclarations(file,    line, text, piece, name, before) {
    inComment = 0
    while ((getline line < (src file)) > 0) {
        text = strip(line)
        if (match(text, /(class|struct)[ \t]+[A-Za-z_][A-Za-z0-9_]*/)) {
            name = substr(text, RSTART, RLENGTH)
            sub(/.*[ \t]/, "", name)
            declared[name] = 1
        }
        while (match(text, /[A-Za-z0-9_>*&][ \t*&]+~?[A-Za-z_][A-Za-z0-9_]*[ \t]*[(]/)) {
            piece = substr(text, RSTART, RLENGTH)
            text = substr(text, RSTART + RLENGTH)
            sub(/[ \t]*[(]$/, "", piece)
            name = piece
            sub(/.*[^A-Za-z0-9_]/, "", name)
            before = substr(piece, 1, length(piece) - length(name))
            sub(/[ \t*&~]+$/, "", before)
            sub(/.*[^A-Za-z0-9_]/, "", before)
            if (!(before in keyword)) declared[name] = 1
        }
    }
    close(src file)
}

# remove( with one argument (a path), not the algorithm of three: no comma
# outside inner brackets before its closing bracket.
function oneArgument(rest,    depth, i, c) {
    depth = 0
    for (i = index(rest, "(") + 1; i <= length(rest); i++) {
        c = substr(rest, i, 1)
        if (c == "(" || c == "[" || c == "{") depth++
        else if (c == ")" || c == "]" || c == "}") {
            if (depth == 0) return 1
            depth--
        } else if (c == "," && depth == 0) return 0
    }
    return 1
}

function scan(file,    line, number, text, name, gap, rest, previous, context, call, road) {
    inComment = 0
    number = 0
    while ((getline line < (src file)) > 0) {
        number++
        text = strip(line)
        if (text ~ /^[ \t]*#[ \t]*include/) continue
        previous = ""
        while (match(text, /[A-Za-z_][A-Za-z0-9_]*/)) {
            name = substr(text, RSTART, RLENGTH)
            gap = substr(text, 1, RSTART - 1)
            rest = substr(text, RSTART + RLENGTH)
            text = rest
            sub(/^[ \t]+/, "", rest)
            call = substr(rest, 1, 1) == "("
            # How the name is reached: as a member, qualified by a name
            # (std:: or a class), from the global namespace, or bare.
            if (gap ~ /([.]|->)[ \t]*$/) context = "member"
            else if (gap ~ /^[ \t]*::[ \t]*$/ && previous != "") context = previous == "std" ? "std" : "scoped"
            else if (gap ~ /::[ \t]*$/) context = "global"
            else context = "bare"
            road = ""
            if (name ~ /^wx/) {
                if (name ~ wxWords) road = name
            } else if (name in primitive || name ~ glibTypes || (call && (name ~ glibCalls || name ~ drawingCalls)))
                road = name
            else if (context == "member" || context == "scoped") {
                if (call && name ~ memberWords && (!(name in declared) || (name in wxWriter)))
                    road = name
                if (context == "scoped" && previous == "filesystem") road = name
            } else if (name ~ libraryTypes)
                road = name
            else if (call && name ~ libraryCalls && !(context == "bare" && gap ~ /^[ \t]*$/ && previous != "" &&
                       !(previous in keyword)))
                road = name == "remove" && !oneArgument(rest) ? "" : name
            if (road != "" && !allowed(road, file))
                printf "%s:%d reaches files through %s, which is neither a model or services operation nor on the window folders' allow-list\n",
                    file, number, (context == "std" ? "std::" : "") road
            previous = name
        }
    }
    close(src file)
}
