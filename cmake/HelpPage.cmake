# Turns a program's help text into the header that its --help and --version print and into its
# gzip-compressed man page, so that both always say the same.
#
#   cmake -DSOURCE=help.txt -DPROGRAM=name -DVERSION=1.0 -DSUMMARY="one line"
#         -DHEADER=ProgramHelp.h -DMANPAGE=name.1.gz
#         [-DSOURCE_RU=help.ru.txt -DSUMMARY_RU="одна строка" -DMANPAGE_RU=ru/name.1.gz] -P HelpPage.cmake
#
# The English text gives kUsage and kText, the Russian one kUsageRu and kTextRu (the English
# ones again when there is no Russian text). Each help text is laid out as programs print help:
#   - "Usage: " (in Russian "Запуск: ") and the synopsis lines up to the first blank line;
#   - paragraphs of the description;
#   - sections, each a heading ending with ":" at the start of a line, followed by items
#     ("  TERM  text", the text continued on lines indented further) or paragraphs.

cmake_minimum_required(VERSION 3.25)

foreach(var SOURCE PROGRAM VERSION SUMMARY HEADER MANPAGE)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "HelpPage.cmake needs -D${var}=...")
  endif()
endforeach()

# Reads a help text: the whole text and its synopsis (up to the first blank line).
function(read_help source help_out usage_out)
  file(READ "${source}" help)
  string(REGEX REPLACE "\n+$" "\n" help "${help}")
  string(FIND "${help}" "\n\n" usage_end)
  if(NOT help MATCHES "^(Usage|Запуск): " OR usage_end LESS 0)
    message(FATAL_ERROR "${source}: the help text starts with \"Usage: \" and a blank line after the synopsis")
  endif()
  if(help MATCHES "\\)help\"")
    message(FATAL_ERROR "${source}: the text may not hold )help\"")
  endif()
  math(EXPR usage_length "${usage_end} + 1")
  string(SUBSTRING "${help}" 0 ${usage_length} usage)
  set(${help_out} "${help}" PARENT_SCOPE)
  set(${usage_out} "${usage}" PARENT_SCOPE)
endfunction()

read_help("${SOURCE}" help usage)
set(help_ru "${help}")
set(usage_ru "${usage}")
if(DEFINED SOURCE_RU)
  read_help("${SOURCE_RU}" help_ru usage_ru)
endif()
get_filename_component(source_name "${SOURCE}" NAME)

# The header: raw strings keep the texts as they stand.
file(WRITE "${HEADER}.tmp"
"#pragma once
// Generated from ${source_name} by HelpPage.cmake: edit that text, not this file.

namespace zorvex::programhelp {

inline constexpr char kVersionLine[] = \"${PROGRAM} ${VERSION}\\n\";
inline constexpr char kUsage[] = R\"help(${usage})help\";
inline constexpr char kText[] = R\"help(${help})help\";
inline constexpr char kUsageRu[] = R\"help(${usage_ru})help\";
inline constexpr char kTextRu[] = R\"help(${help_ru})help\";

// The help in the interface's language.
inline const char* usage(bool russian) { return russian ? kUsageRu : kUsage; }
inline const char* text(bool russian) { return russian ? kTextRu : kText; }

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

# Headings in capitals, Russian ones too (string(TOUPPER) changes Latin letters only).
function(upper_case text out)
  string(TOUPPER "${text}" text)
  set(lower а;б;в;г;д;е;ё;ж;з;и;й;к;л;м;н;о;п;р;с;т;у;ф;х;ц;ч;ш;щ;ъ;ы;ь;э;ю;я)
  set(upper А;Б;В;Г;Д;Е;Ё;Ж;З;И;Й;К;Л;М;Н;О;П;Р;С;Т;У;Ф;Х;Ц;Ч;Ш;Щ;Ъ;Ы;Ь;Э;Ю;Я)
  foreach(letter RANGE 32)
    list(GET lower ${letter} small)
    list(GET upper ${letter} capital)
    string(REPLACE "${small}" "${capital}" text "${text}")
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Writes the man page of a help text. The headings the man page adds itself are given in the
# text's language: "User Commands;NAME;SYNOPSIS;DESCRIPTION".
function(write_man_page help summary headings manpage)
  list(GET headings 0 manual)
  list(GET headings 1 name_heading)
  list(GET headings 2 synopsis_heading)
  list(GET headings 3 description_heading)
  string(TOUPPER "${PROGRAM}" title)
  roff("${PROGRAM}" name_roff)
  roff("${summary}" summary_roff)
  roff("${PROGRAM} ${VERSION}" source_roff)
  set(man ".TH ${title} 1 \"\" \"${source_roff}\" \"${manual}\"\n")
  string(APPEND man ".SH ${name_heading}\n${name_roff} \\- ${summary_roff}\n.SH ${synopsis_heading}\n.nf\n")
  # The synopsis word ("Usage: ") and the indent of the lines after it, counted in characters
  # (the bytes 0x80-0xBF continue a character in UTF-8).
  string(REGEX MATCH "^[^ ]+ " usage_word "${help}")
  string(ASCII 128 continuation_first)
  string(ASCII 191 continuation_last)
  string(REGEX REPLACE "[${continuation_first}-${continuation_last}]" "" usage_chars "${usage_word}")
  string(LENGTH "${usage_chars}" usage_indent)
  string(REPEAT " " ${usage_indent} usage_spaces)

  encode("${help}" encoded)
  string(REPLACE "\n" ";" lines "${encoded}")
  set(part usage)          # usage, then text
  set(section_has_text FALSE)
  set(after_blank FALSE)
  foreach(line IN LISTS lines)
    if(part STREQUAL "usage")
      if(line STREQUAL "")
        string(APPEND man ".fi\n.SH ${description_heading}\n")
        set(part text)
        continue()
      endif()
      string(FIND "${line}" "${usage_word}" at_word)
      string(FIND "${line}" "${usage_spaces}" at_spaces)
      if(at_word EQUAL 0)
        string(LENGTH "${usage_word}" cut)
        string(SUBSTRING "${line}" ${cut} -1 line)
      elseif(at_spaces EQUAL 0)
        string(SUBSTRING "${line}" ${usage_indent} -1 line)
      endif()
      roff("${line}" line)
      string(APPEND man "${line}\n")
    elseif(line STREQUAL "")
      set(after_blank TRUE)
    elseif(line MATCHES "^([^ ].*):$")
      upper_case("${CMAKE_MATCH_1}" heading)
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
  string(REGEX REPLACE "\\.gz$" "" plain "${manpage}")
  get_filename_component(man_dir "${manpage}" DIRECTORY)
  file(MAKE_DIRECTORY "${man_dir}")
  file(WRITE "${plain}" "${man}")
  file(REMOVE "${manpage}")
  file(ARCHIVE_CREATE OUTPUT "${manpage}" PATHS "${plain}" FORMAT raw COMPRESSION GZip)
endfunction()

write_man_page("${help}" "${SUMMARY}" "User Commands;NAME;SYNOPSIS;DESCRIPTION" "${MANPAGE}")
if(DEFINED SOURCE_RU)
  write_man_page("${help_ru}" "${SUMMARY_RU}" "Команды пользователя;ИМЯ;ОБЗОР;ОПИСАНИЕ" "${MANPAGE_RU}")
endif()
