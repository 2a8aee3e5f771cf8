CREATE TABLE tabDIYTable145 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F895 nvarchar(200) NULL,
	F896 float NULL
)

Create CLUSTERED Index tabDIYTable145_ID on tabDIYTable145(ID,iOrd)
