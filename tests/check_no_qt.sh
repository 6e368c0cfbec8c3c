#!/bin/sh
# Fails when the given binary has a Qt library among its dynamic dependencies.
deps=$(readelf -d "$1" | grep NEEDED)
echo "$deps"
if [ -z "$deps" ]; then
    echo "no dynamic dependencies read from $1" >&2
    exit 1
fi
if echo "$deps" | grep -qi 'libQt'; then
    echo "the core test binary links Qt" >&2
    exit 1
fi
