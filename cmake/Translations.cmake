# SPDX-FileCopyrightText: 2026 The Pictavo developers
# SPDX-License-Identifier: MIT

# The app's translations: i18n/pictavo_<lang>.ts in the repository, compiled by lrelease into
# share/pictavo/translations/ of the build tree (beside the catalog, where Languages::directory
# finds them) and installed there. `cmake --build build --target update_translations` runs
# lupdate over every source with texts the app shows; pictavo-cli's own stay English, so
# src/cli is not among them.
find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

set(PICTAVO_LANGUAGES de fr es ja zh_CN)
set(PICTAVO_TRANSLATIONS_DIR "${PICTAVO_BUILD_DATA_DIR}/translations")

set(_ts_files "")
foreach(_lang ${PICTAVO_LANGUAGES})
  list(APPEND _ts_files "${CMAKE_SOURCE_DIR}/i18n/pictavo_${_lang}.ts")
endforeach()
set_source_files_properties(${_ts_files} PROPERTIES OUTPUT_LOCATION "${PICTAVO_TRANSLATIONS_DIR}")

file(GLOB_RECURSE _tr_sources CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/ui/*.qml" "${CMAKE_SOURCE_DIR}/src/ui/*.cpp"
  "${CMAKE_SOURCE_DIR}/src/app/*.cpp" "${CMAKE_SOURCE_DIR}/src/shell/*.cpp"
  "${CMAKE_SOURCE_DIR}/src/updates/*.cpp" "${CMAKE_SOURCE_DIR}/src/render/CodeFormat.cpp")
list(SORT _tr_sources)

qt_add_translations(pictavo
  TS_FILES ${_ts_files}
  SOURCES ${_tr_sources}
  LUPDATE_OPTIONS -no-obsolete -locations none
  QM_FILES_OUTPUT_VARIABLE PICTAVO_QM_FILES)
add_custom_target(pictavo_translations ALL DEPENDS ${PICTAVO_QM_FILES})

# The pseudo-locale en_XA for the layout tests: every English text longer by 40 %, bracketed and
# accented, made from the source texts of the first catalogue at every build.
add_executable(pictavo-pseudolocale "${CMAKE_SOURCE_DIR}/tools/pseudolocale/main.cpp")
target_link_libraries(pictavo-pseudolocale PRIVATE Qt6::Core)
set_target_properties(pictavo-pseudolocale PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tools")
list(GET _ts_files 0 _pseudo_from)
set(_pseudo_ts "${CMAKE_BINARY_DIR}/i18n/pictavo_en_XA.ts")
set(_pseudo_qm "${PICTAVO_TRANSLATIONS_DIR}/pictavo_en_XA.qm")
add_custom_command(
  OUTPUT "${_pseudo_qm}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/i18n" "${PICTAVO_TRANSLATIONS_DIR}"
  COMMAND pictavo-pseudolocale "${_pseudo_from}" "${_pseudo_ts}"
  COMMAND Qt6::lrelease -silent "${_pseudo_ts}" -qm "${_pseudo_qm}"
  DEPENDS pictavo-pseudolocale "${_pseudo_from}"
  COMMENT "Making the pseudo-locale en_XA"
  VERBATIM)
add_custom_target(pictavo_pseudolocale ALL DEPENDS "${_pseudo_qm}")
