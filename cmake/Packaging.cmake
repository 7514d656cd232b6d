# Installs Zorvex as a desktop program (programs, menu entry, icons, man pages, user guide) and
# packs the same files into a Debian package:
#   cmake --install build [--prefix P]
#   cd build && cpack -G DEB

include(GNUInstallDirs)

# One line each: the man pages' names and (capitalised) the menu entry's comment.
set(ZORVEX_SUMMARY_TEXT "browse the statistics of a basketball league")
set(ZORVEX_LEAGUE_SUMMARY_TEXT "work on the league databases of zorvex without a window")
set(ZORVEX_SUMMARY_TEXT_RU "просмотр статистики баскетбольной лиги")
# The menu entry's Russian comment: the Russian summary with its first letter capitalised.
set(ZORVEX_MENU_COMMENT_RU "Просмотр статистики баскетбольной лиги")
set(ZORVEX_LEAGUE_SUMMARY_TEXT_RU "работа с базами лиг zorvex без окна")
block(PROPAGATE ZORVEX_MENU_COMMENT)
  string(SUBSTRING "${ZORVEX_SUMMARY_TEXT}" 0 1 first_letter)
  string(TOUPPER "${first_letter}" first_letter)
  string(SUBSTRING "${ZORVEX_SUMMARY_TEXT}" 1 -1 rest)
  set(ZORVEX_MENU_COMMENT "${first_letter}${rest}")
endblock()
set(ZORVEX_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)
set(ZORVEX_GENERATED_DIR ${CMAKE_BINARY_DIR}/packaging)

# --help, --version and the man page of each program come from its texts in packaging/help/:
# NAME.txt in English, NAME.ru.txt in Russian (the Russian man page goes to man/ru/man1).
function(zorvex_program_help target summary summary_ru)
  set(source ${ZORVEX_PACKAGING_DIR}/help/${target}.txt)
  set(source_ru ${ZORVEX_PACKAGING_DIR}/help/${target}.ru.txt)
  set(include_dir ${ZORVEX_GENERATED_DIR}/${target})
  set(header ${include_dir}/ProgramHelp.h)
  set(manpage ${ZORVEX_GENERATED_DIR}/man/${target}.1.gz)
  set(manpage_ru ${ZORVEX_GENERATED_DIR}/man/ru/${target}.1.gz)
  add_custom_command(
    OUTPUT ${header} ${manpage} ${manpage_ru}
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${source} -DSOURCE_RU=${source_ru} -DPROGRAM=${target}
            -DVERSION=${PROJECT_VERSION} -DSUMMARY=${summary} -DSUMMARY_RU=${summary_ru} -DHEADER=${header}
            -DMANPAGE=${manpage} -DMANPAGE_RU=${manpage_ru} -P ${CMAKE_SOURCE_DIR}/cmake/HelpPage.cmake
    DEPENDS ${source} ${source_ru} ${CMAKE_SOURCE_DIR}/cmake/HelpPage.cmake
    COMMENT "Help texts and man pages of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${header} ${manpage} ${manpage_ru})
  target_include_directories(${target} PRIVATE ${include_dir})
  install(FILES ${manpage} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${manpage_ru} DESTINATION ${CMAKE_INSTALL_MANDIR}/ru/man1)
endfunction()

zorvex_program_help(zorvex "${ZORVEX_SUMMARY_TEXT}" "${ZORVEX_SUMMARY_TEXT_RU}")
zorvex_program_help(zorvex-league "${ZORVEX_LEAGUE_SUMMARY_TEXT}" "${ZORVEX_LEAGUE_SUMMARY_TEXT_RU}")

# The icon is drawn once as SVG; the fixed sizes of the icon theme are rendered from it.
find_package(Qt6 REQUIRED COMPONENTS Svg)
add_executable(zorvex_render_icon ${ZORVEX_PACKAGING_DIR}/render_icon.cpp)
target_link_libraries(zorvex_render_icon PRIVATE Qt6::Gui Qt6::Svg)
set(ZORVEX_ICON_SVG ${ZORVEX_PACKAGING_DIR}/zorvex.svg)
set(ZORVEX_ICON_PNGS)
foreach(size 48 128)
  set(png ${ZORVEX_GENERATED_DIR}/icons/${size}x${size}/zorvex.png)
  add_custom_command(
    OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${ZORVEX_GENERATED_DIR}/icons/${size}x${size}
    COMMAND zorvex_render_icon ${ZORVEX_ICON_SVG} ${size} ${png}
    DEPENDS zorvex_render_icon ${ZORVEX_ICON_SVG}
    COMMENT "Icon ${size}x${size}"
    VERBATIM)
  list(APPEND ZORVEX_ICON_PNGS ${png})
  install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(zorvex_icons ALL DEPENDS ${ZORVEX_ICON_PNGS})
install(FILES ${ZORVEX_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

configure_file(${ZORVEX_PACKAGING_DIR}/zorvex.desktop.in ${ZORVEX_GENERATED_DIR}/zorvex.desktop @ONLY)
install(FILES ${ZORVEX_GENERATED_DIR}/zorvex.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

install(TARGETS zorvex zorvex-league RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The user guide: the program shows it from its resources; the same pages are installed to read
# in a web browser.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/doc/guide/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zorvex/guide
        FILES_MATCHING PATTERN "*.html" PATTERN "*.png")
# Its screenshots are made by the program itself (not built by default):
#   cmake --build build --target guide_screenshots
add_executable(zorvex_guide_image EXCLUDE_FROM_ALL ${ZORVEX_PACKAGING_DIR}/guide_image.cpp)
target_link_libraries(zorvex_guide_image PRIVATE Qt6::Gui)
add_custom_target(guide_screenshots
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/guide-screenshots.sh ${CMAKE_BINARY_DIR}
  DEPENDS zorvex zorvex_guide_image
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
  COMMENT "Screenshots of the user guide into doc/guide/images"
  USES_TERMINAL)

# Debian package. Its dependencies are the libraries the programs link (found by dpkg-shlibdeps:
# Qt 6, SQLite) and the fonts the window asks for.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvex)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR Zorvex)
set(CPACK_PACKAGE_CONTACT "Zorvex developers <dev@zorvex.local>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "basketball league statistics browser")
set(CPACK_PACKAGE_DESCRIPTION
    "Zorvex browses the statistics of one basketball league at a time (NBA or
WNBA): players and their season averages, team rosters, the season calendar,
results and standings, box scores and player profiles. The first start builds
generated demo leagues in the user's data folder. zorvex-league works on the
same league databases from the command line.")
set(CPACK_STRIP_FILES TRUE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation")
include(CPack)

# The installed layout, checked by installing into a folder of the build tree.
add_test(NAME install_layout
         COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR} -DPREFIX=${CMAKE_BINARY_DIR}/install-check
                 -DVERSION=${PROJECT_VERSION} -DGUIDE_DIR=${CMAKE_SOURCE_DIR}/doc/guide
                 -P ${CMAKE_SOURCE_DIR}/tests/packaging/check_install.cmake)
set_tests_properties(install_layout PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
