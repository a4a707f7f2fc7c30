"""Builds the wheel of quor_calendar: CMake builds the calendar's shared
library from the repository this folder belongs to, and the library is
carried inside the package (quor_calendar/_lib/), so nothing is compiled at
import time.

Environment:
  QUOR_CALENDAR_SOURCE   the repository's top folder (default: the parent of this folder)
  QUOR_CALENDAR_LIBRARY  a libCalendar.so built already: carried as it is, CMake not run
  QUOR_CALENDAR_BUILD_DIR  CMake's build folder (default: build/cmake in this folder)
  CMAKE_BUILD_PARALLEL_LEVEL  build jobs (default: the number of CPUs)
"""
import glob
import os
import shutil
import subprocess

from setuptools import Distribution, setup
from setuptools.command.build_py import build_py
from wheel.bdist_wheel import bdist_wheel

HERE = os.path.dirname(os.path.abspath(__file__))
LIBRARY_NAME = "libCalendar.so"


def cmake_library(build_dir):
    """Configures and builds the shared library alone; returns its path."""
    source = os.path.abspath(os.environ.get("QUOR_CALENDAR_SOURCE", os.path.join(HERE, "..")))
    if not os.path.isfile(os.path.join(source, "CMakeLists.txt")):
        raise SystemExit(
            f"quor_calendar: no CMakeLists.txt in {source}; build from a clone of the repository "
            "(pip install ./python) or set QUOR_CALENDAR_SOURCE to its top folder")
    if shutil.which("cmake") is None:
        raise SystemExit("quor_calendar: building the library needs cmake and a C++17 compiler "
                         "(Debian: apt-get install cmake g++)")
    output = os.path.join(build_dir, "lib")
    subprocess.check_call([
        "cmake", "-S", source, "-B", build_dir, "-DCMAKE_BUILD_TYPE=Release",
        "-DCALENDAR_BUILD_TESTS=OFF", "-DCALENDAR_BUILD_CLI=OFF", "-DCALENDAR_BUILD_ASTRONOMY=OFF",
        f"-DCMAKE_LIBRARY_OUTPUT_DIRECTORY={output}"])
    jobs = os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL") or str(os.cpu_count() or 1)
    subprocess.check_call(["cmake", "--build", build_dir, "--target", "Calendar", "-j", jobs])
    # The one shared library built, by whatever name: the versioned file
    # itself, the other names being symbolic links to it.
    found = [path for path in glob.glob(os.path.join(output, "lib*.so*")) if not os.path.islink(path)]
    if len(found) != 1:
        raise SystemExit(f"quor_calendar: expected one shared library in {output}, found {found}")
    return found[0]


class BuildWithLibrary(build_py):
    def run(self):
        super().run()
        library = os.environ.get("QUOR_CALENDAR_LIBRARY") or cmake_library(
            os.environ.get("QUOR_CALENDAR_BUILD_DIR") or os.path.join(HERE, "build", "cmake"))
        target = os.path.join(self.build_lib, "quor_calendar", "_lib")
        os.makedirs(target, exist_ok=True)
        shutil.copyfile(library, os.path.join(target, LIBRARY_NAME))


class PlatformWheel(bdist_wheel):
    """The wheel holds a native library but no Python extension: any Python 3, this platform."""

    def finalize_options(self):
        super().finalize_options()
        self.root_is_pure = False

    def get_tag(self):
        _, _, platform = super().get_tag()
        return "py3", "none", platform


class LibraryDistribution(Distribution):
    def has_ext_modules(self):
        return True


setup(cmdclass={"build_py": BuildWithLibrary, "bdist_wheel": PlatformWheel}, distclass=LibraryDistribution)
