import { type ComponentType, useEffect, useState } from "react";

/**
 * A view whose script is loaded when it is first shown, so that starting up need not read it.
 * Not `lazy`: React holds a suspended view back for 300 ms, and ours arrive within a few.
 */
export function onDemand<Props extends object>(load: () => Promise<ComponentType<Props>>) {
  let known: ComponentType<Props> | undefined;
  // biome-ignore lint/correctness/noComponentHookFactories: called once a view, where its module is set up
  return function OnDemand(props: Props) {
    const [Loaded, setLoaded] = useState(() => known);
    useEffect(() => {
      load().then((view) => {
        known = view;
        setLoaded(() => view);
      });
    }, []);
    return Loaded && <Loaded {...props} />;
  };
}
