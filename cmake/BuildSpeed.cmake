# What makes a clean build cheap, for every C++ target of src/, tests/ and bench/ at once (a new folder
# gets it without a line of its own):
# - ccache, with the sloppiness that precompiled headers need;
# - the gold linker when the compiler can use it (half the link time of the default one);
# - ULVENRA_DEBUG_INFO=1: line tables only (backtraces keep file and line) for a third less build time;
# - one precompiled header of the Qt headers for the program's targets and benchmarks, one with Qt Test
#   for the test programs and one of Qt Widgets alone for the control libraries, each compiled once and
#   reused by every target of its kind (REUSE_FROM; the kind follows the Qt modules a target links).
#   A header is worth adding here when many files include it; a precompiled header that is not used
#   (other compiler flags) is reported by -Winvalid-pch, which the build treats as a failure to fix.
# A target opts out with set_target_properties(<target> PROPERTIES ULVENRA_NO_PCH ON).

option(ULVENRA_PCH "Precompile the Qt headers once and reuse them in every target" ON)

# ccache: a user-given launcher (-DCMAKE_CXX_COMPILER_LAUNCHER=...) wins.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    # pch_defines, time_macros: needed to cache units built with a precompiled header; the mtime/ctime
    # ones because a clean build makes the header moments before the units that use it, and ccache does
    # not trust so new a file otherwise.
    set(ULVENRA_LAUNCHER ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${ULVENRA_LAUNCHER})
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ULVENRA_LAUNCHER})
endif()

include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=gold ULVENRA_HAVE_GOLD)
if(ULVENRA_HAVE_GOLD)
    add_link_options(-fuse-ld=gold)
endif()

set(ULVENRA_DEBUG_INFO "" CACHE STRING
    "Debug information level of the build types that have it (1: line tables only; empty: the build type's)")
if(ULVENRA_DEBUG_INFO)
    add_compile_options($<$<CONFIG:Debug,RelWithDebInfo>:-g${ULVENRA_DEBUG_INFO}>)
endif()

# The sanitizer build (scripts/test.sh --sanitize): AddressSanitizer with leak checking and
# UndefinedBehaviorSanitizer, stopping at the first error. -O1 keeps the build and the tests quick;
# the precompiled headers are made with the same flags, so they serve this build too.
option(ULVENRA_SANITIZE "Build with AddressSanitizer, LeakSanitizer and UndefinedBehaviorSanitizer" OFF)
if(ULVENRA_SANITIZE)
    add_compile_options(-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

# The Qt headers that many of our files include (and the headers of ours include).
set(ULVENRA_PCH_HEADERS
    <QApplication> <QByteArray> <QColor> <QComboBox> <QCoreApplication> <QDate> <QDir> <QFile> <QFileInfo>
    <QFont> <QHash> <QIcon> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QList> <QMdiArea> <QMdiSubWindow>
    <QMouseEvent> <QPainter> <QPixmap> <QPointer> <QPushButton> <QSqlDatabase> <QSqlError> <QSqlQuery>
    <QString> <QStringList> <QVariant> <QWidget> <functional> <memory> <algorithm>)
set(ULVENRA_TEST_PCH_HEADERS ${ULVENRA_PCH_HEADERS} <QTest> <QSignalSpy> <QTemporaryDir>)

# The precompiled headers, each built from an empty unit with the usage requirements of the targets
# that reuse it: the program's (Qt Widgets, Sql, PrintSupport), the tests' (the same and Qt Test), and
# one of Qt Widgets alone for the control libraries, which need Qt only.
function(ulvenra_make_pch_targets)
    if(NOT ULVENRA_PCH)
        return()
    endif()
    # Tests find their files through ULVENRA_FIXTURES, never QFINDTESTDATA: without the per-folder paths
    # that Qt Test defines, every test folder can share one precompiled header.
    get_target_property(defs Qt6::Test INTERFACE_COMPILE_DEFINITIONS)
    list(FILTER defs EXCLUDE REGEX "^QT_TESTCASE_(BUILD|SOURCE)DIR=")
    set_target_properties(Qt6::Test PROPERTIES INTERFACE_COMPILE_DEFINITIONS "${defs}")

    set(qt Qt6::Core Qt6::Gui Qt6::Widgets)
    set(headers ${ULVENRA_PCH_HEADERS})
    list(FILTER headers EXCLUDE REGEX "^<QSql")
    _ulvenra_pch_target(ulvenra_widgets_pch "${qt}" "${headers}")
    list(APPEND qt Qt6::Sql Qt6::PrintSupport)
    _ulvenra_pch_target(ulvenra_pch "${qt}" "${ULVENRA_PCH_HEADERS}")
    list(APPEND qt Qt6::Test)
    _ulvenra_pch_target(ulvenra_test_pch "${qt}" "${ULVENRA_TEST_PCH_HEADERS}")
endfunction()

function(_ulvenra_pch_target name libs headers)
    add_library(${name} OBJECT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/pch.cpp)
    target_link_libraries(${name} PRIVATE ${libs})
    target_precompile_headers(${name} PRIVATE ${headers})
    set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF ULVENRA_NO_PCH ON)
endfunction()

function(_ulvenra_targets_of dir out)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subdirs)
        _ulvenra_targets_of(${sub} more)
        list(APPEND targets ${more})
    endforeach()
    set(${out} ${targets} PARENT_SCOPE)
endfunction()

# The Qt modules a target compiles against: those it links and those its libraries pass on.
function(_ulvenra_qt_modules target out)
    get_target_property(libs ${target} LINK_LIBRARIES)
    set(seen)
    set(found)
    while(libs)
        list(POP_FRONT libs lib)
        string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
        if(lib IN_LIST seen OR NOT TARGET ${lib})
            continue()
        endif()
        list(APPEND seen ${lib})
        if(lib MATCHES "^Qt6::")
            list(APPEND found ${lib})
            continue()
        endif()
        get_target_property(imported ${lib} IMPORTED)
        if(NOT imported)
            get_target_property(more ${lib} INTERFACE_LINK_LIBRARIES)
            if(more)
                list(APPEND libs ${more})
            endif()
        endif()
    endwhile()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Gives every C++ target below `dir` the precompiled header that matches the Qt modules it uses.
function(ulvenra_apply_build_speed dir)
    if(NOT ULVENRA_PCH)
        return()
    endif()
    _ulvenra_targets_of(${dir} targets)
    foreach(t IN LISTS targets)
        get_target_property(type ${t} TYPE)
        if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
            continue()
        endif()
        get_target_property(skip ${t} ULVENRA_NO_PCH)
        if(skip)
            continue()
        endif()
        _ulvenra_qt_modules(${t} modules)
        if("Qt6::Test" IN_LIST modules)
            target_precompile_headers(${t} REUSE_FROM ulvenra_test_pch)
        elseif("Qt6::Sql" IN_LIST modules)
            target_precompile_headers(${t} REUSE_FROM ulvenra_pch)
        elseif("Qt6::Widgets" IN_LIST modules)
            target_precompile_headers(${t} REUSE_FROM ulvenra_widgets_pch)
        endif()
    endforeach()
endfunction()
