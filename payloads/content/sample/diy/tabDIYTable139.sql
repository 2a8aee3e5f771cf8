CREATE TABLE tabDIYTable139 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F875 nvarchar(50) NULL,
	F876 nvarchar(50) NULL,
	F877 datetime NULL
)

Create CLUSTERED Index tabDIYTable139_ID on tabDIYTable139(ID,iOrd)
