CREATE TABLE tabDIYTable149 (
	ID int NOT NULL,
	iOrd int NOT NULL,
	F908 nvarchar(100) NULL,
	F909 float NULL,
	F910 nvarchar(200) NULL
)

Create CLUSTERED Index tabDIYTable149_ID on tabDIYTable149(ID,iOrd)
