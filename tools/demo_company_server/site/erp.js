// Forms that change records ask first; the question is the form's data-confirm text.
document.addEventListener("submit", (event) => {
  const question = event.target.dataset.confirm;
  if (question && !window.confirm(question))
    event.preventDefault();
});
