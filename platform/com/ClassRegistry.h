#pragma once
// (placeholder: the registry of class identities is built with the library frame)
