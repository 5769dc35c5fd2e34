"""The file walk the tree checkers share: the repository root they check and its source files.

A checker names the top folders it reads and the file endings it wants; the files come in a
stable order (folders and names sorted), as paths from the root written with "/", so that the
breaches a checker prints read the same on every machine.
"""
import os


def repository_root(given=None):
    """The root named on the command line, else the folder above tools/."""
    return os.path.abspath(given if given else os.path.join(os.path.dirname(__file__), ".."))


def source_files(root, folders, suffixes):
    """Yields the path from the root of every file under the folders whose name ends in one of
    the suffixes. A folder that is not there yields nothing."""
    for top in folders:
        for folder, dirs, files in os.walk(os.path.join(root, top)):
            dirs.sort()
            for name in sorted(files):
                if name.endswith(suffixes):
                    relative = os.path.relpath(os.path.join(folder, name), root)
                    yield relative.replace(os.sep, "/")


def report(breaches, summary):
    """Prints each breach as an error and then the summary; the exit status of a checker."""
    for breach in breaches:
        print("error: " + breach)
    print(summary)
    return 1 if breaches else 0
