# Helpers shared by the module CMake files.

# zem_library(NAME SOURCES... [DEPENDS targets...]): a static library whose headers are included as
# "module/file.h" from the repository root.
function(zem_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
endfunction()

# The rule layers must stay testable without a display: fail the configure step when one of them
# links Qt, directly or through another library.
function(zem_forbid_qt)
    foreach(target ${ARGN})
        set(pending ${target})
        set(seen "")
        while(pending)
            list(POP_FRONT pending current)
            if(current IN_LIST seen OR NOT TARGET ${current})
                continue()
            endif()
            list(APPEND seen ${current})
            if(current MATCHES "^Qt")
                message(FATAL_ERROR "${target} must not depend on Qt (found ${current})")
            endif()
            get_target_property(links ${current} LINK_LIBRARIES)
            if(links)
                list(APPEND pending ${links})
            endif()
        endwhile()
    endforeach()
endfunction()
