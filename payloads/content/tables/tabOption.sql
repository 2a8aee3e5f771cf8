CREATE TABLE tabOption (
	sOptName varchar(50) NOT NULL PRIMARY KEY,
	sValue nvarchar(200) NULL,
	sDesc nvarchar(100) NULL
)
