import { useCallback, useEffect, useRef, useState, type DependencyList } from "react";

export interface Loaded<T> {
  data: T | undefined;
  error: unknown;
  retry: () => void;
}

interface Settled<T> {
  key: DependencyList; // the dependencies (and the attempt) the answer was asked for
  data: T | undefined;
  error: unknown;
}

function sameKey(a: DependencyList, b: DependencyList): boolean {
  return a.length === b.length && a.every((v, i) => Object.is(v, b[i]));
}

// The shared loader: whenever a dependency changes it clears the data and the error and loads
// again; an answer that arrives after the dependencies changed again is dropped. The data and the
// error are only ever those of the current dependencies, also in the render where they change, so
// nothing below reads (or asks after) an answer to a superseded question.
export function useLoad<T>(load: () => Promise<T>, deps: DependencyList): Loaded<T> {
  const [attempt, setAttempt] = useState(0);
  const key = [...deps, attempt];
  const [settled, setSettled] = useState<Settled<T> | null>(null);
  const current = useRef(key);
  current.current = key;
  const loader = useRef(load);
  loader.current = load;

  useEffect(() => {
    const asked = current.current;
    let promise: Promise<T>;
    try {
      promise = loader.current();
    } catch (error) {
      promise = Promise.reject(error);
    }
    promise.then(
      (data) => sameKey(asked, current.current) && setSettled({ key: asked, data, error: undefined }),
      (error: unknown) => sameKey(asked, current.current) && setSettled({ key: asked, data: undefined, error: error ?? "failed" }),
    );
    // The caller's list is the dependency list, as with useEffect: the load itself is read from a
    // ref, so a new closure on every render asks nothing again. The hooks rule cannot check a list
    // it does not see written out.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, key);

  const retry = useCallback(() => setAttempt((n) => n + 1), []);
  const mine = settled !== null && sameKey(settled.key, key);
  return { data: mine ? settled.data : undefined, error: mine ? settled.error : undefined, retry };
}
