# Installs Zorvex as a desktop program.

include(GNUInstallDirs)

# One line each: the man pages' names.
set(ZORVEX_SUMMARY_TEXT "browse the statistics of a basketball league")
set(ZORVEX_LEAGUE_SUMMARY_TEXT "work on the league databases of zorvex without a window")
set(ZORVEX_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(ZORVEX_GENERATED_DIR ${CMAKE_BINARY_DIR}/packaging)

# --help, --version and the man page of each program come from its text in packaging/help/.
function(zorvex_program_help target summary)
  set(source ${ZORVEX_PACKAGING_DIR}/help/${target}.txt)
  set(include_dir ${ZORVEX_GENERATED_DIR}/${target})
  set(header ${include_dir}/ProgramHelp.h)
  set(manpage ${ZORVEX_GENERATED_DIR}/man/${target}.1.gz)
  add_custom_command(
    OUTPUT ${header} ${manpage}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DPROGRAM=${target} -DVERSION=${PROJECT_VERSION}
            -DSUMMARY=${summary} -DHEADER=${header} -DMANPAGE=${manpage}
            -P ${CMAKE_SOURCE_DIR}/cmake/HelpPage.cmake
    DEPENDS ${source} ${CMAKE_SOURCE_DIR}/cmake/HelpPage.cmake
    COMMENT "Help text and man page of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${header} ${manpage})
  target_include_directories(${target} PRIVATE ${include_dir})
  install(FILES ${manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endfunction()

zorvex_program_help(zorvex "${ZORVEX_SUMMARY_TEXT}")
zorvex_program_help(zorvex-league "${ZORVEX_LEAGUE_SUMMARY_TEXT}")
