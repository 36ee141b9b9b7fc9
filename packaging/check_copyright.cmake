# Checks the generated copyright file: every paragraph opens with a field, as
# the machine-readable format requires, and its license text is LICENSE's.
# Usage: cmake -DCOPYRIGHT=... -DLICENSE=... -P check_copyright.cmake
file(READ ${COPYRIGHT} copyright)
string(REGEX REPLACE "\n\n+" ";" paragraphs "${copyright}")
foreach(paragraph IN LISTS paragraphs)
    if(NOT paragraph MATCHES "^[A-Za-z-]+: ")
        message(FATAL_ERROR "a paragraph of ${COPYRIGHT} opens with no field:\n${paragraph}")
    endif()
endforeach()
if(NOT copyright MATCHES "\nLicense: Expat\n( [^\n]*\n)+$")
    message(FATAL_ERROR "${COPYRIGHT} ends with no Expat license paragraph")
endif()

# The paragraph's text, unfolded, against LICENSE from its first sentence.
string(REGEX REPLACE ".*\nLicense: Expat\n" "" text "${copyright}")
string(REPLACE "\n .\n" "\n\n" text "\n${text}")
string(REPLACE "\n " "\n" text "${text}")
string(STRIP "${text}" text)
file(READ ${LICENSE} license)
string(FIND "${license}" "Permission" start)
string(SUBSTRING "${license}" ${start} -1 license)
string(STRIP "${license}" license)
if(NOT text STREQUAL license)
    message(FATAL_ERROR "the license text of ${COPYRIGHT} is not that of ${LICENSE}:\n${text}")
endif()
