# SPDX-FileCopyrightText: 2026 The Pictavo developers
# SPDX-License-Identifier: MIT

# Install rules and the Debian package. Included at the end of the top-level CMakeLists.txt, so
# every program target is known here; parts whose target does not exist are left out.
#
#   cmake --install build --strip --prefix /some/where   an installed tree, without debug symbols
#   (cd build && cpack -G DEB)                            pictavo_<version>_<arch>.deb for /usr

set(PICTAVO_APP_ID "app.pictavo.Pictavo")
# Bump together with the project version; it goes into the AppStream release list.
set(PICTAVO_RELEASE_DATE "2026-12-22")
set(PICTAVO_HOMEPAGE_URL "" CACHE STRING "Project home page for the AppStream metadata (none when empty)")
set(PICTAVO_MAINTAINER "Pictavo developers <dev@pictavo.app>" CACHE STRING
    "Maintainer of the Debian package and the changelog's signer: a name and an e-mail address")
# The package's own revision, after the upstream version (0.1.0-1).
set(PICTAVO_DEB_REVISION "1" CACHE STRING "Debian revision of the package")
set(PICTAVO_SCREENSHOT_BASE_URL "" CACHE STRING
    "Public URL under which docs/screenshots/ is served, for the AppStream screenshots (none when empty)")

set(_pictavo_res "${CMAKE_SOURCE_DIR}/Resources")
set(_pictavo_gen "${CMAKE_BINARY_DIR}/install-data")
set(_pictavo_docdir "${CMAKE_INSTALL_DATADIR}/doc/pictavo")

# Programs. They link only system libraries, so the $ORIGIN run path Qt's project setup adds
# would only point an installed binary at <prefix>/lib for nothing.
foreach(_prog pictavo pictavo-cli)
  if(TARGET ${_prog})
    set_target_properties(${_prog} PROPERTIES INSTALL_RPATH "")
    install(TARGETS ${_prog} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  else()
    message(STATUS "install: no ${_prog} target, not installed")
  endif()
endforeach()
if(TARGET Pictavo)
  get_target_property(_qml_type Pictavo TYPE)
  if(_qml_type STREQUAL "SHARED_LIBRARY" OR _qml_type STREQUAL "MODULE_LIBRARY")
    message(WARNING "install: the Pictavo QML module is a shared library; the app would need it installed")
  endif()
endif()

# The catalog and the licence notices that must travel with it. The notices are whatever in
# Resources/ (or beside the generated catalog) is named like a licence, notice or credit file.
set(_notice_regex "(LICEN[CS]E|NOTICE|COPYING|CREDITS|[Ll]icen[cs]e|[Nn]otice|[Cc]redits)[^/]*$")
if(TARGET catalog)
  install(FILES "${PICTAVO_BUILD_DATA_DIR}/catalog.json" DESTINATION ${PICTAVO_DATA_SUBDIR})
else()
  message(STATUS "install: no catalog target, catalog.json not installed")
endif()
file(GLOB _notices LIST_DIRECTORIES false CONFIGURE_DEPENDS "${_pictavo_res}/*")
list(FILTER _notices INCLUDE REGEX "${_notice_regex}")
if(_notices)
  install(FILES ${_notices} DESTINATION ${PICTAVO_DATA_SUBDIR})
endif()
install(DIRECTORY "${PICTAVO_BUILD_DATA_DIR}/" DESTINATION ${PICTAVO_DATA_SUBDIR} OPTIONAL
        FILES_MATCHING REGEX "${_notice_regex}")

# The translations (cmake/Translations.cmake), beside the catalog; never the pseudo-locale.
if(PICTAVO_QM_FILES)
  install(FILES ${PICTAVO_QM_FILES} DESTINATION ${PICTAVO_DATA_SUBDIR}/translations)
endif()

# Desktop entry, AppStream metadata, app icon.
install(FILES "${_pictavo_res}/${PICTAVO_APP_ID}.desktop" DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

set(PICTAVO_METAINFO_URLS "")
if(PICTAVO_HOMEPAGE_URL)
  string(APPEND PICTAVO_METAINFO_URLS "  <url type=\"homepage\">${PICTAVO_HOMEPAGE_URL}</url>\n")
endif()
set(PICTAVO_METAINFO_SCREENSHOTS "")
file(GLOB _shots CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/docs/screenshots/*.png")
if(PICTAVO_SCREENSHOT_BASE_URL AND _shots)
  list(SORT _shots)
  set(_first TRUE)
  string(APPEND PICTAVO_METAINFO_SCREENSHOTS "  <screenshots>\n")
  foreach(_shot ${_shots})
    get_filename_component(_file "${_shot}" NAME)
    get_filename_component(_stem "${_shot}" NAME_WE)
    # window-dark-empty.png → "Window dark empty"
    string(REPLACE "-" " " _caption "${_stem}")
    string(REPLACE "_" " " _caption "${_caption}")
    string(SUBSTRING "${_caption}" 0 1 _head)
    string(SUBSTRING "${_caption}" 1 -1 _tail)
    string(TOUPPER "${_head}" _head)
    if(_first)
      set(_attr " type=\"default\"")
      set(_first FALSE)
    else()
      set(_attr "")
    endif()
    string(APPEND PICTAVO_METAINFO_SCREENSHOTS
      "    <screenshot${_attr}>\n"
      "      <caption>${_head}${_tail}</caption>\n"
      "      <image>${PICTAVO_SCREENSHOT_BASE_URL}/${_file}</image>\n"
      "    </screenshot>\n")
  endforeach()
  string(APPEND PICTAVO_METAINFO_SCREENSHOTS "  </screenshots>\n")
endif()
configure_file("${_pictavo_res}/${PICTAVO_APP_ID}.metainfo.xml.in"
               "${_pictavo_gen}/${PICTAVO_APP_ID}.metainfo.xml" @ONLY)
install(FILES "${_pictavo_gen}/${PICTAVO_APP_ID}.metainfo.xml" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES "${_pictavo_res}/${PICTAVO_APP_ID}.svg"
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The fixed-size PNGs are rendered from the SVG at build time.
set(_icon_sizes 16 22 24 32 48 64 128 256 512)
set(_icon_dir "${_pictavo_gen}/icons")
add_executable(pictavo-appicon "${CMAKE_SOURCE_DIR}/tools/appicon/main.cpp")
target_link_libraries(pictavo-appicon PRIVATE Qt6::Gui Qt6::Svg)
set_target_properties(pictavo-appicon PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")
set(_icon_pngs "")
foreach(_s ${_icon_sizes})
  list(APPEND _icon_pngs "${_icon_dir}/${_s}x${_s}/apps/${PICTAVO_APP_ID}.png")
endforeach()
add_custom_command(
  OUTPUT ${_icon_pngs}
  COMMAND pictavo-appicon "${_pictavo_res}/${PICTAVO_APP_ID}.svg" "${_icon_dir}" ${_icon_sizes}
  DEPENDS pictavo-appicon "${_pictavo_res}/${PICTAVO_APP_ID}.svg"
  COMMENT "Rendering the app icon PNGs"
  VERBATIM)
add_custom_target(pictavo_appicons ALL DEPENDS ${_icon_pngs})
install(DIRECTORY "${_icon_dir}/" DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)

# Man pages, one per program, compressed as Debian expects (-n: no time stamp, so builds are
# reproducible).
foreach(_prog pictavo pictavo-cli)
  if(TARGET ${_prog})
    set(_man "${_pictavo_gen}/${_prog}.1")
    add_custom_command(
      OUTPUT "${_man}.gz"
      COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/docs/${_prog}.1" "${_man}"
      COMMAND gzip -9nf "${_man}"
      DEPENDS "${CMAKE_SOURCE_DIR}/docs/${_prog}.1"
      COMMENT "Compressing the ${_prog} man page"
      VERBATIM)
    add_custom_target(${_prog}_manpage ALL DEPENDS "${_man}.gz")
    install(FILES "${_man}.gz" DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    message(STATUS "install: no ${_prog} target, its man page not installed")
  endif()
endforeach()

# The Debian changelog, its one entry signed by the maintainer on the release date.
execute_process(COMMAND env LC_ALL=C date -u -d "${PICTAVO_RELEASE_DATE}" "+%a, %d %b %Y 00:00:00 +0000"
                OUTPUT_VARIABLE PICTAVO_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(PICTAVO_DEB_VERSION "${PROJECT_VERSION}-${PICTAVO_DEB_REVISION}")
configure_file("${CMAKE_SOURCE_DIR}/cmake/changelog.Debian.in" "${_pictavo_gen}/changelog.Debian" @ONLY)
add_custom_command(
  OUTPUT "${_pictavo_gen}/changelog.Debian.gz"
  COMMAND gzip -9nkf "${_pictavo_gen}/changelog.Debian"
  DEPENDS "${_pictavo_gen}/changelog.Debian"
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(pictavo_changelog ALL DEPENDS "${_pictavo_gen}/changelog.Debian.gz")
install(FILES "${_pictavo_gen}/changelog.Debian.gz" DESTINATION ${_pictavo_docdir})

# Licences of the program itself; Debian looks for doc/<package>/copyright. The licence text is
# indented one space, with " ." for blank lines, as the machine-readable format wants.
file(STRINGS "${CMAKE_SOURCE_DIR}/LICENSE" _license_lines)
set(PICTAVO_LICENSE_TEXT "")
foreach(_line IN LISTS _license_lines)
  if(_line STREQUAL "")
    set(_line ".")
  endif()
  string(APPEND PICTAVO_LICENSE_TEXT " ${_line}\n")
endforeach()
string(STRIP "${PICTAVO_LICENSE_TEXT}" PICTAVO_LICENSE_TEXT)
set(PICTAVO_LICENSE_TEXT " ${PICTAVO_LICENSE_TEXT}")
configure_file("${CMAKE_SOURCE_DIR}/cmake/copyright.in" "${_pictavo_gen}/copyright" @ONLY)
install(FILES "${_pictavo_gen}/copyright" DESTINATION ${_pictavo_docdir})

# Debian package. Library dependencies come from dpkg-shlibdeps; the QML modules, which are only
# opened at run time, and the fonts are listed by hand.
set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "pictavo")
set(CPACK_PACKAGE_VENDOR "The Pictavo developers")
set(CPACK_PACKAGE_CONTACT "${PICTAVO_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${PICTAVO_MAINTAINER}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_DEBIAN_PACKAGE_RELEASE "${PICTAVO_DEB_REVISION}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "icon-library browser: find, style and export vector icons")
# One line per control-file line; CPack indents them. The list of formats follows
# src/render/CodeFormat.cpp.
set(CPACK_PACKAGE_DESCRIPTION
  "Pictavo browses a library of vector icons in one scrolling grid, narrowed by"
  "category and keyword search. Icons are tuned (four styles, three sizes,"
  "stroke weight, round or sharp corners, colours) and taken away exactly as"
  "tuned: copied as SVG or PNG, dragged out or saved as files, or exported as"
  "component code for React (with or without TypeScript), React Native, Vue,"
  "Svelte, Solid or Angular, as a CSS data URI or as a sprite symbol. Several"
  "icons at once go into a folder or into one SVG sprite. Favourites and the"
  "recently used icons are kept at hand."
  "The pictavo-cli command does the same from scripts and build steps.")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "graphics")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(PICTAVO_HOMEPAGE_URL)
  set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${PICTAVO_HOMEPAGE_URL}")
endif()
set(_deb_depends
  qml6-module-qtqml qml6-module-qtqml-workerscript
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtquick-shapes
  qml6-module-qtquick-dialogs qml6-module-qt-labs-platform qml6-module-qt5compat-graphicaleffects
  fonts-inter fonts-dejavu-core)
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${_deb_depends})
# Wayland sessions run natively with it, and through XWayland without; Japanese and Chinese
# need the CJK fonts, which are too large to impose on everyone.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
