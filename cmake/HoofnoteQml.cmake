# hoofnote_qml_module(TARGET URI Hoofnote.Name
#                     QML_FILES qml/A.qml ... [SINGLETONS qml/S.qml ...]
#                     [SOURCES ...] [RESOURCES ...] [DEPS ...])
#
# One feature folder's QML module, built as a static library. Its plugin target is TARGET followed by
# "plugin"; whoever loads the module links that target, calls Q_IMPORT_QML_PLUGIN(<Uri without dots>Plugin)
# and adds "qrc:/qt/qml" as an import path. QML is compiled ahead of time only with HOOFNOTE_QML_CACHEGEN
# (the release preset), because each compiled file costs seconds in every dev build. The module's qmldir
# is written under build/<preset>/qml/, which is the import path qmllint wants. QML files in a subfolder
# see their own module's types only through "import <URI>".
function(hoofnote_qml_module target)
  cmake_parse_arguments(ARG "" "URI" "QML_FILES;SINGLETONS;SOURCES;RESOURCES;DEPS" ${ARGN})
  string(REPLACE "." "/" uri_path "${ARG_URI}")
  set(cachegen NO_CACHEGEN)
  if(HOOFNOTE_QML_CACHEGEN)
    set(cachegen "")
  endif()
  if(ARG_SINGLETONS)
    set_source_files_properties(${ARG_SINGLETONS} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
  endif()
  add_library(${target} STATIC)
  qt_add_qml_module(${target}
    URI ${ARG_URI}
    VERSION 1.0
    RESOURCE_PREFIX /qt/qml
    OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/qml/${uri_path}
    QML_FILES ${ARG_SINGLETONS} ${ARG_QML_FILES}
    SOURCES ${ARG_SOURCES}
    RESOURCES ${ARG_RESOURCES}
    DEPENDENCIES QtQuick
    ${cachegen})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${HOOFNOTE_WARNINGS})
  target_link_libraries(${target} PUBLIC Qt6::Quick ${ARG_DEPS})
endfunction()
