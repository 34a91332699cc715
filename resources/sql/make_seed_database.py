#!/usr/bin/env python3
"""Makes the database a seed text makes, at build time, for the program to
copy at its first run instead of running the seed's thousands of statements:
  make_seed_database.py <seed.sql> <database>
writes <database> (the seed's statements run in one transaction on a new
SQLite file, as the program runs them) and <database>.md5 (the digest of
the seed's bytes it was made from: the program copies the database only for
a seed of that digest; a second line holds the seed file's size and last
change in nanoseconds, so that a program finding the seed file as it was
made from needs no digest of its bytes)."""
import hashlib
import os
import sqlite3
import sys
import time


def main():
    seed_path, out_path = sys.argv[1], sys.argv[2]
    read_at = time.time_ns()
    with open(seed_path, 'rb') as f:
        before = os.fstat(f.fileno())
        seed = f.read()
        after = os.fstat(f.fileno())
    # A seed changed while it was read, or so shortly before that a later
    # change could fall in the same tick of the file system's clock, is
    # named by its digest alone.
    stamped = ((before.st_size, before.st_mtime_ns) == (after.st_size, after.st_mtime_ns)
               and after.st_size == len(seed) and after.st_mtime_ns < read_at - 100_000_000)
    temp = out_path + '.part'
    if os.path.exists(temp):
        os.remove(temp)
    db = sqlite3.connect(temp, isolation_level=None)
    db.executescript('BEGIN;\n' + seed.decode('utf-8') + '\n;COMMIT;')
    db.close()
    os.replace(temp, out_path)
    with open(out_path + '.md5', 'w') as f:
        f.write(hashlib.md5(seed).hexdigest() + '\n')
        if stamped:
            f.write('%d %d\n' % (after.st_size, after.st_mtime_ns))


if __name__ == '__main__':
    main()
