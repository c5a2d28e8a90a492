# Turns one column of a catalogue data file into the entries of a C++ array,
# one entry per line, for a lookup source to #include inside its table:
#
#   cmake -D DATA=<file.tsv> -D COLUMN=<header name> -D KIND=text|number|prefixed
#         -D OUTPUT=<file.inc> -P GenerateCatalogueTable.cmake
#
# The data file is tab-separated with a header row naming the columns. Its
# first column is the key: 0, 1, 2, ... in ascending order. A text table may
# skip keys (the lookup answers its fallback there): each skipped key becomes
# a nullptr entry. A number table must hold every key.
#
# A prefixed table is the texts of a long list packed into one character
# array, each text stored as its difference from the one before: a byte of
# 0x80 plus the count of leading characters it shares with the previous text
# (0 for the first), then its remaining characters. Texts are printable
# ASCII, below 0x80, so each such byte starts the next text; the array's
# closing NUL ends the list. The entries are string literals, one per text,
# that the compiler joins into the array. It must hold every key, and texts
# share at most 127 characters.
cmake_minimum_required(VERSION 3.25)

foreach(arg DATA COLUMN KIND OUTPUT)
    if(NOT DEFINED ${arg})
        message(FATAL_ERROR "GenerateCatalogueTable: ${arg} is not set")
    endif()
endforeach()
if(NOT KIND MATCHES "^(text|number|prefixed)$")
    message(FATAL_ERROR "GenerateCatalogueTable: KIND must be text, number or prefixed, not '${KIND}'")
endif()

# file(READ) drops carriage returns, so CRLF line ends read like LF ones.
file(READ "${DATA}" content)
cmake_path(GET DATA FILENAME data_name)

# Characters that would break the C++ text literals or the list handling below.
foreach(forbidden "\"" "\\" ";" "[" "]")
    string(FIND "${content}" "${forbidden}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "${data_name}: forbidden character '${forbidden}' in the data")
    endif()
endforeach()

string(REGEX REPLACE "\n$" "" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
list(POP_FRONT lines header)
string(REPLACE "\t" ";" header_columns "${header}")
list(LENGTH header_columns column_count)
list(FIND header_columns "${COLUMN}" column)
if(column LESS 1)
    message(FATAL_ERROR "${data_name}: no value column '${COLUMN}' in the header '${header}'")
endif()

set(entries "// Generated from data/${data_name}, column '${COLUMN}'. Do not edit.\n")
set(expected_key 0)
set(line_number 1)
set(previous "")
set(previous_length 0)
foreach(line IN LISTS lines)
    math(EXPR line_number "${line_number} + 1")
    if(line STREQUAL "")
        message(FATAL_ERROR "${data_name}:${line_number}: empty line")
    endif()
    string(REPLACE "\t" ";" fields "${line}")
    list(LENGTH fields field_count)
    if(NOT field_count EQUAL column_count)
        message(FATAL_ERROR "${data_name}:${line_number}: ${field_count} columns, the header has ${column_count}")
    endif()
    list(GET fields 0 key)
    list(GET fields ${column} value)
    if(NOT key MATCHES "^(0|[1-9][0-9]*)$" OR key LESS expected_key)
        message(FATAL_ERROR "${data_name}:${line_number}: key '${key}' where ${expected_key} or more was due")
    endif()
    while(expected_key LESS key)
        if(NOT KIND STREQUAL "text")
            message(FATAL_ERROR "${data_name}:${line_number}: key ${expected_key} is missing")
        endif()
        string(APPEND entries "nullptr,\n")
        math(EXPR expected_key "${expected_key} + 1")
    endwhile()
    if(KIND STREQUAL "number")
        if(NOT value MATCHES "^-?(0|[1-9][0-9]*)$")
            message(FATAL_ERROR "${data_name}:${line_number}: '${value}' is not a whole number")
        endif()
        string(APPEND entries "${value},\n")
    elseif(KIND STREQUAL "prefixed")
        if(NOT value MATCHES "^[ -~]+$")
            message(FATAL_ERROR "${data_name}:${line_number}: the text is empty or not printable ASCII")
        endif()
        # The longest shared start, found by halving: a start of length n is
        # shared when both texts begin with the same n characters.
        string(LENGTH "${value}" length)
        set(shortest ${length})
        if(previous_length LESS shortest)
            set(shortest ${previous_length})
        endif()
        if(shortest GREATER 127)
            set(shortest 127)
        endif()
        set(low 0)
        set(high ${shortest})
        while(low LESS high)
            math(EXPR middle "(${low} + ${high} + 1) / 2")
            string(SUBSTRING "${value}" 0 ${middle} start)
            string(SUBSTRING "${previous}" 0 ${middle} previous_start)
            if(start STREQUAL previous_start)
                set(low ${middle})
            else()
                math(EXPR high "${middle} - 1")
            endif()
        endwhile()
        string(SUBSTRING "${value}" ${low} -1 rest)
        # Three octal digits always, so that a digit after the escape stays
        # a character of its own.
        math(EXPR marker "128 + ${low}")
        math(EXPR hundreds "${marker} / 64")
        math(EXPR eights "(${marker} / 8) % 8")
        math(EXPR ones "${marker} % 8")
        string(APPEND entries "\"\\${hundreds}${eights}${ones}${rest}\"\n")
        set(previous "${value}")
        set(previous_length ${length})
    else()
        if(NOT value MATCHES "^[ -~]+$")
            message(FATAL_ERROR "${data_name}:${line_number}: the text is empty or not printable ASCII")
        endif()
        string(APPEND entries "\"${value}\",\n")
    endif()
    math(EXPR expected_key "${expected_key} + 1")
endforeach()

if(expected_key EQUAL 0)
    message(FATAL_ERROR "${data_name}: no entries")
endif()

# Rewrite only on change, so that an unchanged table recompiles nothing.
set(temporary "${OUTPUT}.tmp")
file(WRITE "${temporary}" "${entries}")
file(COPY_FILE "${temporary}" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${temporary}")
