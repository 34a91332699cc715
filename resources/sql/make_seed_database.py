#!/usr/bin/env python3
"""Makes the database a seed text makes, at build time, for the program to
copy at its first run instead of running the seed's thousands of statements:
  make_seed_database.py <seed.sql> <database>
writes <database> (the seed's statements run in one transaction on a new
SQLite file, as the program runs them) and <database>.md5 (the digest of
the seed's bytes it was made from: the program copies the database only for
a seed of that digest)."""
import hashlib
import os
import sqlite3
import sys


def main():
    seed_path, out_path = sys.argv[1], sys.argv[2]
    with open(seed_path, 'rb') as f:
        seed = f.read()
    temp = out_path + '.part'
    if os.path.exists(temp):
        os.remove(temp)
    db = sqlite3.connect(temp, isolation_level=None)
    db.executescript('BEGIN;\n' + seed.decode('utf-8') + '\n;COMMIT;')
    db.close()
    os.replace(temp, out_path)
    with open(out_path + '.md5', 'w') as f:
        f.write(hashlib.md5(seed).hexdigest() + '\n')


if __name__ == '__main__':
    main()
