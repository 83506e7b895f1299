import { useApp } from "../state/appStore";
import "./Toast.css";

export function Toast() {
  const text = useApp((state) => state.toast);
  // The status element stays, because screen readers announce only changes inside one that they already know.
  return (
    <div className="toast-area" role="status">
      {text !== null && (
        <p key={text} className="toast">
          {text}
        </p>
      )}
    </div>
  );
}
