# Turns a program's help text into the header that its --help and --version print and into its
# gzip-compressed man page, so that both always say the same.
#
#   cmake -DSOURCE=help.txt -DPROGRAM=name -DVERSION=1.0 -DSUMMARY="one line"
#         -DHEADER=ProgramHelp.h -DMANPAGE=name.1.gz -P HelpPage.cmake
#
# The help text is laid out as programs print help:
#   - "Usage: " and the synopsis lines up to the first blank line;
#   - paragraphs of the description;
#   - sections, each a heading ending with ":" at the start of a line, followed by items
#     ("  TERM  text", the text continued on lines indented further) or paragraphs.

cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE PROGRAM VERSION SUMMARY HEADER MANPAGE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "HelpPage.cmake needs -D${var}=...")
  endif()
endforeach()

file(READ "${SOURCE}" help)
get_filename_component(source_name "${SOURCE}" NAME)
string(REGEX REPLACE "\n+$" "\n" help "${help}")
string(FIND "${help}" "\n\n" usage_end)
if(NOT help MATCHES "^Usage: " OR usage_end LESS 0)
  message(FATAL_ERROR "${SOURCE}: the help text starts with \"Usage: \" and a blank line after the synopsis")
endif()
math(EXPR usage_length "${usage_end} + 1")
string(SUBSTRING "${help}" 0 ${usage_length} usage)

# The header: a raw string keeps the text as it stands.
if(help MATCHES "\\)help\"")
  message(FATAL_ERROR "${SOURCE}: the text may not hold )help\"")
endif()
file(WRITE "${HEADER}.tmp"
"#pragma once
// Generated from ${source_name} by HelpPage.cmake: edit that text, not this file.

namespace zorvex::programhelp {

inline constexpr char kVersionLine[] = \"${PROGRAM} ${VERSION}\\n\";
inline constexpr char kUsage[] = R\"help(${usage})help\";
inline constexpr char kText[] = R\"help(${help})help\";

} // namespace zorvex::programhelp
")
file(COPY_FILE "${HEADER}.tmp" "${HEADER}" ONLY_IF_DIFFERENT)
file(REMOVE "${HEADER}.tmp")

# The man page. Semicolons and brackets would confuse CMake's lists: they travel as control
# characters while the text is cut into lines.
string(ASCII 1 semicolon_mark)
string(ASCII 2 open_mark)
string(ASCII 3 close_mark)
function(encode text out)
  string(REPLACE ";" "${semicolon_mark}" text "${text}")
  string(REPLACE "[" "${open_mark}" text "${text}")
  string(REPLACE "]" "${close_mark}" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Roff text of one line: backslashes and minus signs escaped, no control character at its start.
function(roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  if(text MATCHES "^[.']")
    set(text "\\&${text}")
  endif()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

string(TOUPPER "${PROGRAM}" title)
roff("${PROGRAM}" name_roff)
roff("${SUMMARY}" summary_roff)
roff("${PROGRAM} ${VERSION}" source_roff)
set(man ".TH ${title} 1 \"\" \"${source_roff}\" \"User Commands\"\n")
string(APPEND man ".SH NAME\n${name_roff} \\- ${summary_roff}\n.SH SYNOPSIS\n.nf\n")

encode("${help}" encoded)
string(REPLACE "\n" ";" lines "${encoded}")
set(part usage)          # usage, then text
set(section_has_text FALSE)
set(after_blank FALSE)
foreach(line IN LISTS lines)
  if(part STREQUAL "usage")
    if(line STREQUAL "")
      string(APPEND man ".fi\n.SH DESCRIPTION\n")
      set(part text)
      continue()
    endif()
    # "Usage: " and the indent of the lines after it.
    if(line MATCHES "^(Usage: |       )")
      string(SUBSTRING "${line}" 7 -1 line)
    endif()
    roff("${line}" line)
    string(APPEND man "${line}\n")
  elseif(line STREQUAL "")
    set(after_blank TRUE)
  elseif(line MATCHES "^([^ ].*):$")
    string(TOUPPER "${CMAKE_MATCH_1}" heading)
    roff("${heading}" heading)
    string(APPEND man ".SH ${heading}\n")
    set(section_has_text FALSE)
    set(after_blank FALSE)
  elseif(line MATCHES "^  [^ ]")
    string(SUBSTRING "${line}" 2 -1 item)
    string(FIND "${item}" "  " gap)
    set(text "")
    if(gap GREATER 0)
      string(SUBSTRING "${item}" ${gap} -1 text)
      string(SUBSTRING "${item}" 0 ${gap} item)
      string(STRIP "${text}" text)
    endif()
    roff("${item}" item)
    string(APPEND man ".TP\n\\fB${item}\\fR\n")
    if(NOT text STREQUAL "")
      roff("${text}" text)
      string(APPEND man "${text}\n")
    endif()
    set(section_has_text TRUE)
    set(after_blank FALSE)
  else()
    if(after_blank AND section_has_text)
      string(APPEND man ".PP\n")
    endif()
    string(STRIP "${line}" line)
    roff("${line}" line)
    string(APPEND man "${line}\n")
    set(section_has_text TRUE)
    set(after_blank FALSE)
  endif()
endforeach()
string(REPLACE "${semicolon_mark}" ";" man "${man}")
string(REPLACE "${open_mark}" "[" man "${man}")
string(REPLACE "${close_mark}" "]" man "${man}")

# Man pages are installed compressed, as the distribution keeps them.
string(REGEX REPLACE "\\.gz$" "" plain "${MANPAGE}")
file(WRITE "${plain}" "${man}")
file(REMOVE "${MANPAGE}")
file(ARCHIVE_CREATE OUTPUT "${MANPAGE}" PATHS "${plain}" FORMAT raw COMPRESSION GZip)
