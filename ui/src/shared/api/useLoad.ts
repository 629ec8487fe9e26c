import { useCallback, useEffect, useRef, useState, type DependencyList } from "react";

export interface Loaded<T> {
  data: T | undefined;
  error: unknown;
  retry: () => void;
}

// The shared loader: whenever a dependency changes it clears the data and the error and loads
// again; an answer that arrives after the dependencies changed again is dropped.
export function useLoad<T>(load: () => Promise<T>, deps: DependencyList): Loaded<T> {
  const [state, setState] = useState<{ data: T | undefined; error: unknown }>({ data: undefined, error: undefined });
  const [attempt, setAttempt] = useState(0);
  const generation = useRef(0);
  const loader = useRef(load);
  loader.current = load;

  useEffect(() => {
    const mine = ++generation.current;
    setState({ data: undefined, error: undefined });
    let promise: Promise<T>;
    try {
      promise = loader.current();
    } catch (error) {
      promise = Promise.reject(error);
    }
    promise.then(
      (data) => mine === generation.current && setState({ data, error: undefined }),
      (error: unknown) => mine === generation.current && setState({ data: undefined, error: error ?? "failed" }),
    );
    // The caller's list is the dependency list, as with useEffect: the load itself is read from a
    // ref, so a new closure on every render asks nothing again. The hooks rule cannot check a list
    // it does not see written out.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [...deps, attempt]);

  const retry = useCallback(() => setAttempt((n) => n + 1), []);
  return { data: state.data, error: state.error, retry };
}
