#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"
