import { type ComponentType, useEffect, useState } from "react";

/**
 * A view whose script is loaded when it is first shown.
 * Not `lazy`: React holds a suspended view back for 300 ms, and ours arrive within a few.
 */
export function onDemand<Props extends object>(load: () => Promise<{ default: ComponentType<Props> }>) {
  let known: { default: ComponentType<Props> } | undefined;
  // biome-ignore lint/correctness/noComponentHookFactories: called once a view, where its module is set up
  return function OnDemand(props: Props) {
    const [loaded, setLoaded] = useState(known);
    useEffect(() => {
      load().then((module) => {
        known = module;
        setLoaded(module);
      });
    }, []);
    return loaded && <loaded.default {...props} />;
  };
}
