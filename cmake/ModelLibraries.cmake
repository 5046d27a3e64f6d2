# Each folder builds a model library (logic, queries, fills, files: Qt Core, Gui and Sql only) and
# a windows library (the dialogs, thin over the model). These helpers keep the model side free of
# widgets twice over: a model library gets no widget include path, so `#include <QWidget>` does
# not compile there, and a link check pulls every object of the library into a shared object
# that must resolve without Qt Widgets or any windows library, so a widget call does not link.

# tarvolin_split_sources(<model var> <windows var> WINDOWS <file or regex>...): the folder's
# sources, recursively; a file goes to the windows side when its path (relative to the folder)
# matches one of the WINDOWS regexes, and to the model side otherwise. Windows are the `frm*`
# dialogs plus whatever the folder names.
function(tarvolin_split_sources model_var windows_var)
  cmake_parse_arguments(S "" "" "WINDOWS" ${ARGN})
  file(GLOB_RECURSE all CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(model)
  set(windows)
  foreach(f IN LISTS all)
    set(is_windows FALSE)
    foreach(pattern IN ITEMS "(^|/)frm[^/]*$" ${S_WINDOWS})
      if(f MATCHES "${pattern}")
        set(is_windows TRUE)
      endif()
    endforeach()
    if(is_windows)
      list(APPEND windows ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    else()
      list(APPEND model ${CMAKE_CURRENT_SOURCE_DIR}/${f})
    endif()
  endforeach()
  set(${model_var} ${model} PARENT_SCOPE)
  set(${windows_var} ${windows} PARENT_SCOPE)
endfunction()

# tarvolin_model_library(<name>): records a target as a model library for the checks below.
function(tarvolin_model_library name)
  set_property(GLOBAL APPEND PROPERTY TARVOLIN_MODEL_LIBRARIES ${name})
endfunction()

# Walks what a target links, our own targets recursively, and fails the configuration when a
# model library reaches Qt Widgets, Qt PrintSupport or a windows library.
function(_tarvolin_check_links root target)
  get_property(seen GLOBAL PROPERTY _TARVOLIN_SEEN_${root})
  if(target IN_LIST seen)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY _TARVOLIN_SEEN_${root} ${target})
  get_target_property(type ${target} TYPE)
  set(links)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(direct ${target} LINK_LIBRARIES)
    if(direct)
      list(APPEND links ${direct})
    endif()
  endif()
  get_target_property(iface ${target} INTERFACE_LINK_LIBRARIES)
  if(iface)
    list(APPEND links ${iface})
  endif()
  foreach(lib IN LISTS links)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    if(lib MATCHES "^Qt6?::(Widgets|PrintSupport|Test)$" OR lib MATCHES "_windows$")
      message(FATAL_ERROR "Model library ${root} links ${lib} (through ${target}); "
                          "widgets belong in its windows library.")
    endif()
    if(TARGET ${lib} AND (lib MATCHES "^tarvolin_" OR lib MATCHES "^kelbrix"))
      _tarvolin_check_links(${root} ${lib})
    endif()
  endforeach()
endfunction()

# Called once, after every folder has defined its targets.
function(tarvolin_check_model_libraries)
  get_property(models GLOBAL PROPERTY TARVOLIN_MODEL_LIBRARIES)
  set(empty ${CMAKE_BINARY_DIR}/model_link_check.cpp)
  file(WRITE ${empty} "// Empty: the model library's own objects are what this link checks.\n")
  foreach(model IN LISTS models)
    _tarvolin_check_links(${model} ${model})
    add_library(${model}_link_check SHARED ${empty})
    target_link_libraries(${model}_link_check PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${model}>")
    target_link_options(${model}_link_check PRIVATE -Wl,--no-undefined)
    set_target_properties(${model}_link_check PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/link_check)
  endforeach()
endfunction()
