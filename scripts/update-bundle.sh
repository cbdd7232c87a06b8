#!/usr/bin/env bash
# Makes and signs update bundles for the update feed.
#
#   scripts/update-bundle.sh keygen KEY.pem           new Ed25519 key pair; prints the public key (base64)
#                                                     for -DTOLM_UPDATE_PUBLIC_KEY. Keep KEY.pem secret.
#   scripts/update-bundle.sh pubkey KEY.pem           prints the public key of KEY.pem again
#   scripts/update-bundle.sh bundle BUILD OUT.zip     installs BUILD into a scratch prefix and zips its
#                                                     version folder (<version>/tolm, …) as OUT.zip
#   scripts/update-bundle.sh sign KEY.pem FILE.zip    prints the feed's "signature": base64 of the
#                                                     detached Ed25519 signature over FILE.zip
set -euo pipefail

die() { echo "update-bundle: $*" >&2; exit 1; }

public_key() {
    # The last 32 bytes of the DER public key are the raw Ed25519 key.
    openssl pkey -in "$1" -pubout -outform DER | tail -c 32 | base64 -w0
    echo
}

case "${1:-}" in
keygen)
    [ $# -eq 2 ] || die "usage: keygen KEY.pem"
    [ ! -e "$2" ] || die "$2 exists; not overwritten"
    (umask 077 && openssl genpkey -algorithm ed25519 -out "$2")
    public_key "$2"
    ;;
pubkey)
    [ $# -eq 2 ] || die "usage: pubkey KEY.pem"
    public_key "$2"
    ;;
bundle)
    [ $# -eq 3 ] || die "usage: bundle BUILD OUT.zip"
    stage=$(mktemp -d)
    trap 'rm -rf "$stage"' EXIT
    cmake --install "$2" --prefix "$stage" >/dev/null
    versions=("$stage"/lib/tolm/*/)
    [ ${#versions[@]} -eq 1 ] || die "expected one version folder in $stage/lib/tolm"
    version=$(basename "${versions[0]}")
    out=$(realpath -m "$3")
    (cd "$stage/lib/tolm" && /usr/bin/python3 -m zipfile -c "$out" "$version/")
    echo "$out: version $version"
    ;;
sign)
    [ $# -eq 3 ] || die "usage: sign KEY.pem FILE.zip"
    openssl pkeyutl -sign -rawin -inkey "$2" -in "$3" | base64 -w0
    echo
    ;;
*)
    sed -n '2,12p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
