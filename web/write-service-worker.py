#!/usr/bin/python3
"""Writes the site's service worker from web/service-worker.js: the list of the site's files
(each file that a browser asks for, not its compressed copies) and the site's version, the
first hexadecimal digits of a SHA-256 over their names and contents, so that any change to
the site is a new version.

    web/write-service-worker.py SITE_DIR
"""
import hashlib
import json
import os
import sys

WORKER = 'service-worker.js'


def site_files(site):
    return sorted(name for name in os.listdir(site)
                  if os.path.isfile(os.path.join(site, name)) and not name.endswith(('.br', '.gz')) and name != WORKER)


def main():
    site = sys.argv[1]
    files = site_files(site)
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b'\0')
        with open(os.path.join(site, name), 'rb') as contents:
            digest.update(hashlib.sha256(contents.read()).digest())
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), WORKER), encoding='utf-8') as template:
        worker = template.read()
    # The folder itself is the index: the address a user opens and the manifest's start.
    worker = worker.replace("'@VERSION@'", json.dumps(digest.hexdigest()[:16]))
    worker = worker.replace('@FILES@', json.dumps(['./'] + [name for name in files if name != 'index.html']))
    with open(os.path.join(site, WORKER), 'w', encoding='utf-8') as out:
        out.write(worker)


if __name__ == '__main__':
    main()
