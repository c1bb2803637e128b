#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the Debian package in build/ and has lintian check it. The
# package's remarks are named in docs/packaging.md; the two warnings named there are not the
# project's to mend and are passed over, any other error or warning fails the script.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

bash "$root/scripts/setup-debian.sh"
# dpkg-shlibdeps finds the libraries the package depends on.
bash "$root/scripts/setup-debian.sh" dpkg-dev lintian
cd "$root"
cmake --preset default
cmake --build --preset default --parallel "$(nproc)"
cd "$root/build"
cpack -G DEB
package=$(ls -t tarso_*.deb | head -n 1)
# initial-upload-closes-no-bugs: only an upload to Debian's own archive closes a bug.
# maintscript-calls-ldconfig: CPack's own scripts for a shared object under /usr/lib.
lintian --fail-on error,warning \
    --suppress-tags initial-upload-closes-no-bugs,maintscript-calls-ldconfig "$package"
echo "lintian: $package has no error or warning of its own"
