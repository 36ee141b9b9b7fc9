# Writes the service worker (sw.js) from its template once every file of the
# site is in place. Its cache is named by a hash of those files, so that any
# rebuild that changes one of them, with or without a new version number,
# gives a returning visitor a new worker and a fresh cache.
# cmake -DTEMPLATE=sw.js.in -DOUTPUT=site/sw.js -DSITE=site -DLISTS=lists.cmake
#       -P service_worker.cmake
# LISTS sets FILES (the site's files, hashed) and PRECACHE (the lines of the
# worker's list).
include(${LISTS})
set(sums "")
file(SHA256 ${TEMPLATE} template_sum)
string(APPEND sums "sw.js.in ${template_sum}\n")
foreach(name IN LISTS FILES)
    file(SHA256 ${SITE}/${name} sum)
    string(APPEND sums "${name} ${sum}\n")
endforeach()
string(SHA256 site_sum "${sums}")
string(SUBSTRING ${site_sum} 0 16 site_hash)
string(REPLACE ";" "\n" precache "${PRECACHE}")
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
