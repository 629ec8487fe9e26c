// Test settings: a loaded machine must not fail a test by its speed alone.
import { configure } from "@testing-library/dom";

configure({ asyncUtilTimeout: 10000 });
