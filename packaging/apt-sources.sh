#!/usr/bin/env bash
# Prints this machine's Debian archive, as its own apt configuration names
# it, as one-line source entries of the given type for the given release:
#   packaging/apt-sources.sh deb|deb-src CODENAME
# The entries are the ones apt reads for this machine's release (CODENAME,
# CODENAME-updates, CODENAME-security...), with the release's name in their
# suites replaced by the one asked for; a mirror or proxy the machine uses
# is used the same way.
set -euo pipefail
type=$1
codename=$2
host=$(. /etc/os-release && echo "$VERSION_CODENAME")
entries=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' |
    awk -v host="$host" -v type="$type" -v want="$codename" '
        $2 == host || index($2, host "-") == 1 {
            entry = type " " $1 " " want substr($2, length(host) + 1) " " $3
            if (!(entry in seen)) { seen[entry] = 1; print entry }
        }')
if [ -z "$entries" ]; then
    echo "apt-sources: this machine's apt sources name no archive for $host" >&2
    exit 1
fi
printf '%s\n' "$entries"
